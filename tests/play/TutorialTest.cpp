// Plays the tutorials as a newcomer would: by doing what each step asks, and only that.
#include "game_state/model/BWModel.h"
#include "interface/markers/ProductionVC.h"
#include "interface/tutorial/TutorialController.h"
#include "interface/tutorial/TutorialWidgets.h"
#include "localisation/Locale.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/io/Json.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Layout.h"
#include "platform/ui/pointer/PointerRouter.h"
#include "scene/level/Game.h"
#include "scene/persistence/PersistentData.h"
#include "scene/persistence/SavedData.h"
#include "support/Player.h"
#include "support/Screenshots.h"
#include "support/app/GameTest.h"
#include "support/app/Levels.h"

namespace Branwick {
namespace {

using Player::Click, Player::Sees;

constexpr int Minute = 3600;

class TutorialTest : public GameTest {
protected:
    static void Open(const std::string& season, int index) { OpenLevel(CampaignLevelOf(season, index)); }

    /// Starts a level with these steps in place of its own.
    static void Run(const std::string& steps, const std::string& source) {
        OpenLevel({.Level = LevelFromSource("size 40\nplace city_1 9,14 wants:Jewelry*9\n" + source), .Bundle = "x"});
        Tutorial().TutorialConfigs =
            TutorialConfig::ReadAll(Json::Parse(R"([{"season": "x", "level": 0, "steps": [)" + steps + "]}]"));
        Click("Start");
    }

    static TutorialController& Tutorial() { return *Scenes::Find<TutorialController>(); }
    static bool Says(const std::string& key) {
        return Sees("Tutorial") && Player::TextOf("Tutorial/Message") == Locale::Text(key);
    }
    static void Read(const std::string& key) {
        if (!StepUntil([&] { return Says(key); }, Minute)) {
            SaveScreenshot("tutorial_stuck");
            throw std::runtime_error("The tutorial never came to " + key);
        }
        Step(2);
        EXPECT_EQ(Player::CutLabels(), std::vector<std::string>{}) << key;
    }
    static void On(const std::string& key, std::string_view widget) {
        Read(key);
        Click(widget);
    }
    static void On(const std::string& key, Vector2I cell) {
        Read(key);
        Player::ClickAt(ScreenPointOf(cell));
    }
    static void DrawTrack(const std::string& pressKey, Vector2I from, const std::string& dragKey, Vector2I to) {
        Read(pressKey);
        Player::PressAt(ScreenPointOf(from));
        Read(dragKey);
        for (int i = 1; i <= 10; ++i)
            Player::MoveTo(glm::mix(ScreenPointOf(from), ScreenPointOf(to), static_cast<float>(i) / 10));
        Player::Release();
    }

    /// Both stations of the first level whole, and the order that its lesson starts with.
    static void ExpectBothStationsInView() {
        const Rect screen{{}, Screen::Size()};
        for (const Vector2I cell : {Vector2I{13, 11}, {16, 14}, {25, 22}, {28, 25}})
            EXPECT_TRUE(screen.Contains(ScreenPointOf(cell))) << cell.X << "," << cell.Y;
        for (const char* marker : {"CityMarker", "DispatchButton"}) {
            const Rect shown = Player::GetWidget(marker).Get<Widget>().ScreenRect();
            EXPECT_TRUE(screen.Contains(shown.Min) && screen.Contains(shown.Max)) << marker;
        }
    }

    static ProductionVC& Marker(const std::string& id) {
        const std::vector<ProductionVC*> markers = ProductionVC::All();
        return **std::ranges::find(markers, id, &ProductionVC::ProductionId);
    }
    static void Dispatch(const std::string& id) { Click(*Marker(id).Object().FindDescendant("DispatchButton")); }
    static bool IsTrainOut() {
        for (const auto& [id, train] : Game::Model().TrainsModel.Trains)
            if (train.Engine.IsDispatched.V())
                return true;
        return false;
    }
    static void FinishTrip() {
        StepSeconds(1);
        ASSERT_TRUE(StepUntil([] { return !IsTrainOut() || Sees("Victory"); }, Minute));
        StepSeconds(1);
    }
    /// Whether the canvas paints the first after the second, so that it shows where they meet.
    static bool PaintedOver(const SceneObject& top, const SceneObject& bottom) {
        const auto line = [](const SceneObject& object) {
            std::vector<const SceneObject*> ancestors;
            for (const SceneObject* at = &object; at; at = at->Parent())
                ancestors.insert(ancestors.begin(), at);
            return ancestors;
        };
        const auto above = line(top), below = line(bottom);
        const auto [fork, other] = std::ranges::mismatch(above, below);
        if (fork == above.end() || other == below.end())
            return other == below.end();
        return (*fork)->SiblingIndex() > (*other)->SiblingIndex();
    }
    /// Plays the second level up to its first train, which then leaves the village; or, once the branch is drawn, the
    /// station given.
    static void ClearTheWayToTheSawmill();
    static void SendTheSecondLevelsFirstTrain();
    static void SendTheSecondLevelsFirstTrainFrom(const std::string& station);
    /// From the first train's stop to the lesson's end.
    static void FinishTheSecondLesson();
    static void SendTwoCars(const std::string& id) {
        ASSERT_TRUE(StepUntil([&] { return Marker(id).Value() >= 2; }, Minute)) << id;
        Dispatch(id);
        FinishTrip();
    }
};

class LessonTest : public TutorialTest, public testing::WithParamInterface<Player::Device> {
protected:
    LessonTest() { Player::Use(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(ByHand, LessonTest, testing::Values(Player::Device::Mouse, Player::Device::Finger));

TEST_P(LessonTest, TheFirstLevelTeachesToBuildAndDispatch) {
    Open("s1", 0);
    Click("Start");
    Read("Tutor0_1");
    ExpectBothStationsInView();
    Player::Drag({{500, 300}, {800, 300}, {500, 300}}, 35);
    Read("Tutor0_2");
    Dispatch("village");
    Step(30);
    EXPECT_FALSE(IsTrainOut());
    EXPECT_FALSE(Sees("HideInterface"));

    On("Tutor0_2", "CityMarker");
    On("Tutor0_3", "Modes/Rails");
    Player::Drag({ScreenPointOf({25, 19}), ScreenPointOf({22, 16})});
    EXPECT_FALSE(Sees("AcceptTrack"));
    DrawTrack("Tutor0_4", {19, 13}, "Tutor0_5", {24, 18});
    EXPECT_FALSE(Sees("CancelTrack"));
    On("Tutor0_6", "AcceptTrack");
    On("Tutor0_7", "Modes/Junctions");
    Read("Tutor0_8");
    Read("Tutor0_9");
    Dispatch("village");
    Read("Tutor0_10");
    On("Tutor0_11", "Tutorial/Next");
    EXPECT_FALSE(Sees("Tutorial"));
    EXPECT_TRUE(Sees("HideInterface"));

    FinishTrip();
    SendTwoCars("village");
    SendTwoCars("village");
    EXPECT_EQ(SavedData::Load().GetTotalStarsCount("s1", 0), 5);
}

void TutorialTest::ClearTheWayToTheSawmill() {
    Open("s1", 1);
    Click("Start");
    On("Tutor1_1", "CityMarker");
    On("Tutor1_2", "Tutorial/Next");
    On("Tutor1_3", "BuildButton");
    On("Tutor1_4", "Modes/Destroy");
    On("Tutor1_5", Vector2I{30, 22});
    // The arrow still shows the boulder, and must leave its fee readable.
    const SceneObject& fee = Player::GetWidget("DestroyButtons/Price");
    const SceneObject& arrow = Player::GetWidget("TutorialArrow/Tip");
    if (fee.Get<Widget>().ScreenRect().Overlaps(arrow.Get<Widget>().ScreenRect())) {
        EXPECT_TRUE(PaintedOver(fee, arrow));
    }
    On("Tutor1_5", "AcceptDemolition");
    On("Tutor1_6", "Modes/Rails");
}

void TutorialTest::SendTheSecondLevelsFirstTrain() {
    ClearTheWayToTheSawmill();
    // One who lets go too early gets there as well.
    On("Tutor1_7", Vector2I{30, 24});
    On("Tutor1_8", Vector2I{30, 19});
    SendTheSecondLevelsFirstTrainFrom("village");
}

void TutorialTest::SendTheSecondLevelsFirstTrainFrom(const std::string& station) {
    On("Tutor1_9", "AcceptTrack");
    On("Tutor1_10", "Modes/Junctions");
    On("Tutor1_11", "Tutorial/Next");
    On("Tutor1_12", Vector2I{19, 17});
    Read("Tutor1_13");
    ASSERT_TRUE(StepUntil([&] { return Marker(station).Value() > 0; }, Minute)) << station;
    Dispatch(station);
}

TEST_P(LessonTest, TheSecondLevelTeachesAChainOfProductions) {
    SendTheSecondLevelsFirstTrain();
    FinishTheSecondLesson();
    FinishTrip();
    for (const char* production : {"village", "camp", "mill"})
        SendTwoCars(production);
    EXPECT_EQ(SavedData::Load().GetTotalStarsCount("s1", 1), 5);
}

void TutorialTest::FinishTheSecondLesson() {
    constexpr Vector2I CampJunction{30, 24};
    On("Tutor1_14", "StopButton");
    StepSeconds(2);
    On("Tutor1_15", "Tutorial/Next");
    On("Tutor1_16", "ResumeButton");
    Read("Tutor1_17");
    On("Tutor1_18", "Pace/Pause");
    On("Tutor1_19", CampJunction);
    On("Tutor1_20", "Pace/Pause");
    Read("Tutor1_21");
    Dispatch("camp");
    Read("Tutor1_22");
    On("Tutor1_23", Vector2I{23, 17});
    SaveScreenshot("tutorial_junctions");
    Dispatch("mill");
    On("Tutor1_24", "Tutorial/Next");
}

// The city's station supplies workers as well, and sending them counts as the dispatch that the lesson asks for. They
// never reach the camp, so the lesson goes back to the dispatch once the train is home, with the village unlocked.
// A step's key must be one of the English file, which every language's file follows; a language that lacks its text
// shows the key in its place, as any label does, rather than stop the level from loading.
TEST(TutorialConfigTest, KnowsAStepsKeyByTheEnglishFile) {
    const struct {
        const char* Key;
        bool Read;
    } cases[] = {{"Tutor0_1", true}, {"Tutor0_99", false}, {"Main pack", false}};
    for (const auto& [key, read] : cases) {
        const auto configs = [&] {
            return TutorialConfig::ReadAll(Json::Parse(
                fmt::format(R"([{{"season": "x", "level": 0, "steps": [{{"step": "Text", "key": "{}"}}]}}])", key)));
        };
        if (read)
            EXPECT_EQ(configs().at(0).Steps.at(0)->Key, key);
        else
            EXPECT_THROW(configs(), JsonError) << key;
    }
}

TEST_F(TutorialTest, TheSecondLessonAsksAgainForATrainSentFromTheWrongStation) {
    for (const auto& [width, height] : {std::pair(1280, 720), {800, 1000}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::Resize(width, height);
        ClearTheWayToTheSawmill();
        Read("Tutor1_7");
        Player::Drag({ScreenPointOf({30, 24}), ScreenPointOf({30, 22}), ScreenPointOf({30, 19})}, 6);
        SendTheSecondLevelsFirstTrainFrom("terminus");
        Step(2);
        ASSERT_TRUE(IsTrainOut());
        On("Tutor1_14", "StopButton");
        On("Tutor1_15", "Tutorial/Next");
        On("Tutor1_16", "ResumeButton");
        Read("Tutor1_17");
        FinishTrip();
        Read("Tutor1_13");
        SaveScreenshot(fmt::format("tutorial_asks_again_{}x{}", width, height));
        Dispatch("village");
        FinishTheSecondLesson();
        EXPECT_TRUE(Tutorial().IsCompleted);
    }
}

// On an upright screen the sawmill's marker covered the cell that the branch is to be drawn to; while the lesson marks
// the cell, the marker moves off it.
TEST_F(TutorialTest, AMarkerLeavesTheCellThatTheLessonMarksInSight) {
    Screen::Resize(800, 1000);
    ClearTheWayToTheSawmill();
    const Vec2 from = ScreenPointOf({30, 24});
    Read("Tutor1_7");
    Player::PressAt(from);
    Read("Tutor1_8");
    for (const Vec2& point :
         {Vec2(30.5f, 19.5f), Vec2(30.1f, 19.1f), Vec2(30.9f, 19.9f), Vec2(30.1f, 19.9f), Vec2(30.9f, 19.1f)})
        EXPECT_TRUE(PointerRouter::WidgetsAt(ScreenPointOfGround(point)).empty()) << point.x << "," << point.y;
    SaveScreenshot("tutorial_marked_cell_800x1000");
    for (int i = 1; i <= 10; ++i)
        Player::MoveTo(glm::mix(from, ScreenPointOf({30, 19}), static_cast<float>(i) / 10));
    Player::Release();
    Read("Tutor1_9");
}

// The lesson's views are framed for a wide screen; an upright one must still see what they point at.
TEST_F(TutorialTest, AnUprightScreenSeesWhatTheFirstLessonShows) {
    for (const auto& [width, height] : {std::pair(800, 1000), std::pair(720, 1560)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::Resize(width, height);
        Open("s1", 0);
        Click("Start");
        Read("Tutor0_1");
        ExpectBothStationsInView();
        On("Tutor0_1", "Tutorial/Next");
        Read("Tutor0_2");
        ExpectBothStationsInView();
    }
}

// Every junction that the second lesson talks of is on the screen and large enough to see, also where the whole level's
// width makes its cells small.
TEST_F(TutorialTest, EveryScreenShapeSeesTheJunctionsOfTheSecondLesson) {
    for (const auto& [width, height] : {std::pair(1280, 720), {800, 1000}, {720, 1280}, {1080, 2340}, {640, 480}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::Resize(width, height);
        ClearTheWayToTheSawmill();
        Read("Tutor1_7");
        Player::Drag({ScreenPointOf({30, 24}), ScreenPointOf({30, 22}), ScreenPointOf({30, 19})}, 6);
        On("Tutor1_9", "AcceptTrack");
        On("Tutor1_10", "Modes/Junctions");
        Read("Tutor1_11");
        const Rect screen{{}, Screen::Size()};
        for (const Vector2I junction : {Vector2I{18, 17}, {19, 17}, {23, 17}, {25, 19}, {30, 24}}) {
            EXPECT_TRUE(screen.Contains(ScreenPointOf(junction))) << junction.X << "," << junction.Y;
            EXPECT_GT(glm::distance(ScreenPointOf(junction), ScreenPointOf(junction + Vector2I{1, 0})), 20)
                << junction.X << "," << junction.Y;
        }
        // The junction is to be turned towards the camp, whose marker shows where that is.
        const Rect camp = Marker("camp").Object().Get<Widget>().ScreenRect();
        EXPECT_TRUE(screen.Contains(camp.Min) && screen.Contains(camp.Max));
        SaveScreenshot(fmt::format("lesson_junctions_{}x{}", width, height));
        On("Tutor1_11", "Tutorial/Next");
        Read("Tutor1_12");
        Player::ClickAt(ScreenPointOf({19, 17}));
        Read("Tutor1_13");
        EXPECT_TRUE(screen.Contains(Player::CentreOf(*Marker("village").Object().FindDescendant("DispatchButton"))));
    }
}

TEST_F(TutorialTest, APlayerWhoMissesTheStopIsNotAskedToSendOnATrainThatHasArrived) {
    SendTheSecondLevelsFirstTrain();
    Read("Tutor1_14");
    FinishTrip();
    // The banner does not go on asking for a stop that can no longer be made.
    Read("Tutor1_15");
    On("Tutor1_15", "Tutorial/Next");
    Read("Tutor1_17");
    EXPECT_FALSE(WasLogged("_trainVC is NULL"));
}

// A player who takes the track tool before being asked is not asked for it, and one who pauses while the workers
// gather is told how to go on.
TEST_F(TutorialTest, TheFirstLessonGoesOnFromWhereThePlayerIs) {
    Screen::Resize(800, 1000);
    Open("s1", 0);
    Click("Start");
    Read("Tutor0_1");
    Click("Modes/Rails");
    On("Tutor0_1", "Tutorial/Next");
    On("Tutor0_2", "CityMarker");
    DrawTrack("Tutor0_4", {19, 13}, "Tutor0_5", {24, 18});
    On("Tutor0_6", "AcceptTrack");
    On("Tutor0_7", "Modes/Junctions");
    Read("Tutor0_8");
    Player::Tap(KeyCode::Space);
    StepSeconds(5);
    EXPECT_EQ(Player::TextOf("Tutorial/Message"), Locale::Text("Tutor0_8") + "\n" + Locale::TutorialPaused());
    SaveScreenshot("tutorial_paused_wait");
    Click("Pace/Pause");
    Read("Tutor0_9");
}

TEST_F(TutorialTest, DraggingPastTheMarkedCellStillJoinsTheLine) {
    Open("s1", 0);
    Click("Start");
    On("Tutor0_1", "Tutorial/Next");
    On("Tutor0_2", "CityMarker");
    On("Tutor0_3", "Modes/Rails");
    DrawTrack("Tutor0_4", {19, 13}, "Tutor0_5", {25, 19});
    On("Tutor0_6", "AcceptTrack");
    On("Tutor0_7", "Modes/Junctions");
    Read("Tutor0_9");
    const auto before = Game::Model().GeneralModel.Money();
    Dispatch("village");
    FinishTrip();
    EXPECT_GT(Game::Model().GeneralModel.Money(), before);
}

TEST_F(TutorialTest, TheLaterLessonsGetWhatTheyWaitForFromTheirLevels) {
    struct Span {
        const char *Season, *Lesson, *Tool;
        int Level;
        Vector2I Start;
    };
    for (const auto& [season, lesson, tool, level, start] :
         {Span{"s1", "Tutor5_", "Modes/Bridge", 5, {25, 21}}, {"s2", "Tutor10_", "Modes/Tunnel", 0, {26, 21}}}) {
        Open(season, level);
        Click("Start");
        On(fmt::format("{}1", lesson), tool);
        // The inner ramp of the river lesson starts a span whose far approach lies under water, so it plans nothing.
        if (level == 5) {
            On(fmt::format("{}2", lesson), Vector2I{26, 21});
            Step(5);
            EXPECT_TRUE(Says(fmt::format("{}2", lesson))) << "a tap that planned nothing moved the lesson on";
        }
        On(fmt::format("{}2", lesson), start);
        On(fmt::format("{}3", lesson), "AcceptTrack");
        EXPECT_TRUE(Tutorial().IsCompleted) << lesson;
    }
    for (const int level : {5, 7}) {
        Open("s3", level);
        Click("Start");
        On(fmt::format("Tutor2{}_1", level), "Tutorial/Next");
        On(fmt::format("Tutor2{}_2", level), "Tutorial/Next");
        EXPECT_TRUE(Tutorial().IsCompleted) << level;
    }
}

TEST_F(TutorialTest, SkippingLiftsTheRestrictionsAndGivesTheOptionBack) {
    Open("s1", 0);
    PersistentData::SetInt("Options:ReturnToSwitchMode", 1);
    Click("Start");
    On("Tutor0_1", "Tutorial/Next");
    Read("Tutor0_2");
    Player::Tap(KeyCode::N);
    On("Tutor0_3", "Modes/Rails");
    Read("Tutor0_4");
    SaveScreenshot("tutorial_cell");
    EXPECT_EQ(PersistentData::GetInt("Options:ReturnToSwitchMode", -1), 0);

    Click("Tutorial/Skip");
    EXPECT_FALSE(Sees("Tutorial"));
    EXPECT_FALSE(Sees("TutorialArrowLayer/TutorialArrow"));
    EXPECT_EQ(TutorialController::Restrictes, Restrictes::None);
    EXPECT_TRUE(TutorialController::AvailableCells.empty());
    EXPECT_EQ(PersistentData::GetInt("Options:ReturnToSwitchMode", -1), 1);
}

TEST_F(TutorialTest, NoStepLeavesThePlayerStuckOrShowsAfterItsEnd) {
    // With no train, the stop waits for the next button and the resume is passed over.
    Run(R"({"step": "RepairTrain", "key": "Tutor0_1"}, {"step": "PauseTrain", "key": "Tutor0_2"},
           {"step": "ResumeTrain", "key": "Tutor0_7"},
           {"step": "RepairTrain", "key": "Tutor0_3", "train": 5},
           {"step": "RepairTrain", "key": "Tutor0_4", "isUpgrade": true},
           {"step": "ResourcesProduced", "key": "Tutor0_5", "resource": "Workers", "count": 1},
           {"step": "SceneEvent", "key": "Tutor0_6"})",
        "epochs 1 2\nplace station 20,20 stock:2");
    for (const char* key : {"Tutor0_2", "Tutor0_3", "Tutor0_4", "Tutor0_5"})
        On(key, "Tutorial/Next");
    EXPECT_TRUE(WasLogged("_trainVC is NULL"));
    EXPECT_TRUE(Tutorial().IsCompleted);
    EXPECT_FALSE(Sees("Tutorial"));
}

TEST_F(TutorialTest, StepsWaitForTheirOwnEventOnly) {
    Run(R"({"step": "Activity"}, {"step": "Time", "key": "Tutor0_1", "time": 1},
           {"step": "ChangeMode", "key": "Tutor5_1", "mode": "Bridges", "arrow": "Bridge"},
           {"step": "PlaneBridge", "key": "Tutor5_2", "isBridge": true, "buttons": ["Accept"]},
           {"step": "AcceptBuilding", "key": "Tutor5_3", "buttons": ["Accept"]})",
        "funds 900000\nmechanic TeslaCoils 12\nplace lightning 0,0 special:2\nground -1 rect 20,8 24,30");
    Step(30);
    EXPECT_FALSE(Sees("Tutorial"));
    On("Tutor0_1", "Pace/Pause");
    StepSeconds(2);
    // The paused wait says how to go on, and shows the button.
    EXPECT_EQ(Player::TextOf("Tutorial/Message"), Locale::Text("Tutor0_1") + "\n" + Locale::TutorialPaused());
    EXPECT_TRUE(Sees("TutorialArrowLayer/TutorialArrow"));
    Click("Pace/Pause");
    Step();
    EXPECT_TRUE(Says("Tutor0_1"));
    EXPECT_FALSE(Sees("TutorialArrowLayer/TutorialArrow"));
    On("Tutor5_1", "Modes/Rails");
    On("Tutor5_1", "Modes/Bridge");
    On("Tutor5_2", Vector2I{19, 18});
    On("Tutor5_3", "AcceptTrack");
    EXPECT_TRUE(Tutorial().IsCompleted);
}

TEST_F(TutorialTest, AWaitCountsTheFrameInWhichItBeganEvenIfThePauseFollows) {
    Run(R"({"step": "Text", "key": "Tutor0_1"}, {"step": "Time", "key": "Tutor0_2", "time": 0.01},
           {"step": "Text", "key": "Tutor0_3"})",
        "");
    Read("Tutor0_1");
    // The wait begins on the release of Next, a frame of a sixtieth of a second; the pause comes in the frame after.
    Player::PressAt(Player::CentreOf(Player::GetWidget("Tutorial/Next")));
    InputFeed::MouseUp();
    InputFeed::KeyDown(KeyCode::Space);
    Step();
    InputFeed::KeyUp(KeyCode::Space);
    Step(3);
    EXPECT_TRUE(Game::Model().GeneralModel.IsPaused.V());
    EXPECT_TRUE(Says("Tutor0_3"));
}

// While the game runs the arrows bob on; once it is paused they bob a few times and rest, so the screen stands still.
TEST_F(TutorialTest, APausedLessonsArrowsComeToRest) {
    Run(R"({"step": "Pause", "key": "Tutor1_18", "arrow": "Pause"},
           {"step": "ClickProduction", "key": "Tutor0_9", "resource": "Workers"},
           {"step": "ClickCell", "key": "Tutor1_19", "cell": [20, 24]})",
        "place station 20,20 stock:2");
    const auto framesDrawn = [](int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Runtime::StepFrame(FrameStep, true);
            drawn += !Graphics::Statistics().Unchanged;
        }
        return drawn;
    };
    EnableDrawing();
    Read("Tutor1_18");
    framesDrawn(300);
    EXPECT_GT(framesDrawn(60), 0) << "the game runs";
    On("Tutor1_18", "Pace/Pause");
    for (const char* key : {"Tutor0_9", "Tutor1_19"}) {
        Read(key);
        EXPECT_GT(framesDrawn(30), 0) << key << ": an arrow just shown bobs";
        framesDrawn(300);
        EXPECT_EQ(framesDrawn(120), 0) << key;
        SaveScreenshot(fmt::format("tutorial_rests_{}", key));
        Player::Tap(KeyCode::N);
    }
}

TEST_F(TutorialTest, ATriggerEndsOnlyItsOwnStepAndASceneButtonLeaves) {
    Run(R"({"step": "Text", "key": "Tutor0_1"}, {"step": "Text", "key": "Tutor0_2"})", "");
    for (const auto& [level, step] : {std::pair(1, 0), {0, 1}, {0, 0}, {0, 0}}) {
        SceneObject::Create("Trigger").Add<TutorialTrigger>(level, step).Triggered();
        Step();
    }
    EXPECT_TRUE(Says("Tutor0_2"));

    Layout::NewCanvas("Exit", 10).TextButton("NextScene", "").Attach<NextSceneButton>(0);
    Step(2);
    Click("NextScene");
    FinishLoading();
    EXPECT_FALSE(Sees("NextScene"));
}

}
}
