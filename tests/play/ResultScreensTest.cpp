// The briefing, victory, ratings and defeat screens, and the credits.
#include "front_end/FrontEndTexts.h"
#include "front_end/store/UnsavedProgress.h"
#include "game_state/model/BWModel.h"
#include "interface/results/VictoryScreenVC.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/io/Folders.h"
#include "platform/io/Preferences.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/loading/SceneNames.h"
#include "scene/money/MoneyUtils.h"
#include "scene/objects/Rocket.h"
#include "scene/persistence/SavedData.h"
#include "scene/settings/Hotkey.h"
#include "scene/vendors/DummyWorkshop.h"
#include "scene/vendors/StandaloneEnvironment.h"
#include "simulation/BWClient.h"
#include "simulation/BWController.h"
#include "support/Player.h"
#include "support/Screenshots.h"
#include "support/StepWhileWaiting.h"
#include "support/app/GameTest.h"
#include "support/app/Levels.h"
#include "support/scene/ScoresBackend.h"

namespace Branwick {
namespace {

using Player::Click, Player::Sees, Player::Tap, Player::TextOf;

// Achievements land in a set, so earning one twice looks the same as earning it once, while
// statistics are summed by name. Reading a statistic that was never raised yields 0, because
// operator[] creates it.
struct RecordingEnvironment final : StandaloneEnvironment {
    void Achieve(const std::string& name) override { Achieved.insert(name); }
    void StatAdd(const std::string& name, int delta) override { Added[name] += delta; }

    std::set<std::string> Achieved;
    std::map<std::string, int> Added;
};

// One object plays the workshop, the player's vote and the player's score. A test can therefore
// hand the same pointer to an item for both roles and read afterwards what the game wrote into it.
// The vote callbacks run before the call returns, so no steps are needed to wait for an answer.
struct RatedItem final : DummyWorkshop, IWorkshopVote, IWorkshopUserScore {
    const WorkshopObjectList& WorkshopObjects() const override { return Items; }
    void GetVote(std::function<void(Vote)> callback) override { callback(Cast); }
    void SetVote(Vote vote, std::function<void(Vote)> callback) override { callback(Cast = vote); }
    // A level with this item shows these 75 seconds as 1:15 in its briefing.
    HighScores::LevelResult Result() const override { return {.Time = 75}; }
    int TimeStars() const override { return Stars; }
    bool ChallengeA() const override { return false; }
    bool ChallengeB() const override { return false; }
    int TotalStars() const override { return Stars; }
    // Only the star count is kept, and the result goes back unchanged, so Result() still reports
    // 75 seconds afterwards. The count covers the time stars alone: 200 seconds with one challenge
    // passed arrives here as 2, not 3.
    HighScores::LevelResult Update(int stars, bool, bool, const HighScores::LevelResult& result) override {
        Stars = stars;
        return result;
    }

    WorkshopObjectList Items;
    // Starts as the opposite of the vote the test casts, so a click that did nothing would show.
    Vote Cast = Vote::Negative;
    int Stars = 1;
};

/// An action, and its own handler.
struct Verdict {
    // The handler reads the change from the action that was sent, not from the instance that was
    // registered, whose Change is empty. A sent Verdict must carry a callable, since calling an
    // empty std::function throws.
    static void HandleAction(BWModel& model, const Verdict& verdict, BWClient&, BWController&) {
        verdict.Change(model.GeneralModel);
    }
    std::function<void(GeneralModel&)> Change;
};

// Each test opens a level, forces its outcome through Win or Decide, and then reads the widgets,
// the saved data and the recording environment.
class ResultScreensTest : public GameTest {
protected:
    ResultScreensTest() {
        Vendors::Install(Platform);
        // A counter takes the place of the level selector, so a test can tell that leaving a level
        // led there, and how often, without building that scene.
        Scenes::Register(SceneNames::LevelSelector, [this] { ++SelectorLoads; });
    }

    // The deadlines give three stars up to 180 seconds, two up to 240 and one up to 300, and each
    // of the two challenges can add one more, for five at most. Bundle and index together form the
    // key "s2/3", under which the score backend knows the level.
    static GameRunParameters Run() {
        return {.Level = LevelFromSource("size 40\nstars 180 240 300\nchallenge DoNotCrashTrains\n"
                                         "challenge DoNotDestroyObjectsMoreThanXDollars 5000\n"
                                         "place station 16,16\nplace city_1 24,24 wants:Workers*9"),
                .Bundle = "s2",
                .LevelIndex = 3,
                .Name = "锯木厂"};
    }

    /// Stands in for the simulation's verdict.
    static void Win(float time, bool passA = true, bool passB = true) {
        // The lambda refers to the arguments of Win, so the action has to be handled within the
        // steps that Decide takes; kept any longer, it would read dead variables.
        Decide([&](GeneralModel& level) {
            level.LevelTimeA.SetV(time);
            level.LevelTimeB.SetV(0);
            level.ChallengeA.Achieved.SetV(passA);
            level.ChallengeB.Achieved.SetV(passB);
            level.IsPaused.SetV(true);
            // Won comes last: once it turns true, the time and both challenges already hold their
            // final values.
            level.Won.SetV(true);
        });
    }
    static void Decide(const std::function<void(GeneralModel&)>& change) {
        // The handler belongs to the controller of the current level, so it is registered here on
        // each call, after the level was opened, and not once in the constructor.
        Game::Controller().RegisterActionHandler<BWController, Verdict>(Verdict{});
        Game::ActionSender().SendAction(Verdict{change});
        // The action only takes effect as frames pass, so callers may look at the screens as soon
        // as this returns.
        Step(3);
    }

    static size_t StarsShown() { return Player::FindWidgets("UserPanel/Stars/Star").size(); }
    static void Look(const std::string& name) {
        // The widest shape is checked for cut labels but leaves no picture. 1280x720 stands last,
        // so the window keeps that size for whatever the test does next.
        for (const auto& [width, height] : {std::pair(1024, 768), {1600, 720}, {1280, 720}}) {
            Screen::Resize(width, height);
            Step(2);
            EXPECT_EQ(Player::CutLabels(), std::vector<std::string>{}) << name;
            if (width != 1600)
                SaveScreenshot(fmt::format("{}_{}", name, width));
        }
    }

    /// Each of them lies on the screen and clear of the card, whatever the window's shape.
    static void ExpectClearOfTheCard(std::initializer_list<const char*> notices) {
        const auto rectOf = [](const char* path) { return Player::GetWidget(path).Get<Widget>().ScreenRect(); };
        for (const auto& [width, height] :
             {std::pair(1280, 720), {800, 1000}, {720, 1560}, {1920, 1080}, {1024, 600}, {640, 360}}) {
            // The window changes size while the screen is open, so the layout has to follow the
            // resize; rectangles read before the steps could still belong to the previous shape.
            Screen::Resize(width, height);
            Step(2);
            const Rect card = rectOf("VictoryScreen/Card");
            for (const char* notice : notices) {
                const Rect shown = rectOf(notice);
                EXPECT_FALSE(shown.Overlaps(card)) << notice << " at " << width << "x" << height;
                // Both corners are compared in both axes, so a notice that sticks out by a
                // fraction on one side fails. Touching the border exactly is allowed.
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(shown.Min, Vec2(0))) &&
                            glm::all(glm::lessThanEqual(shown.Max, Screen::Size())))
                    << notice << " at " << width << "x" << height;
            }
        }
        // Later clicks and pictures in the same test expect the usual size, not the 640x360 that
        // the loop ends on.
        Screen::Resize(1280, 720);
        Step(2);
    }

    // The initializer runs before the constructor's body, which installs this object. Sharing it
    // lets tests read the records after the game has written them.
    std::shared_ptr<RecordingEnvironment> Platform = std::make_shared<RecordingEnvironment>();
    int SelectorLoads = 0;
};

TEST_F(ResultScreensTest, TheBriefingHoldsTheLevelAndTakesKeysOnlyWhileShown) {
    OpenLevel(Run());
    Look("briefing");
    EXPECT_TRUE(Game::Model().GeneralModel.IsPaused.V());
    // No run is stored yet, so there is no best time to show.
    EXPECT_EQ(TextOf("Mission/Time"), "");
    EXPECT_FALSE(Sees("Fail"));

    Tap(KeyCode::Return);
    EXPECT_FALSE(Game::Model().GeneralModel.IsPaused.V());
    // After the start nothing holds the hotkeys back any more, and Escape no longer leaves for the
    // selector. The second half presses the same key with the briefing still up, and there it
    // does.
    EXPECT_FALSE(Hotkey::Suspend());
    Tap(KeyCode::Escape);
    FinishLoading();
    EXPECT_EQ(SelectorLoads, 0);

    OpenLevel(Run());
    Tap(KeyCode::Escape);
    FinishLoading();
    EXPECT_EQ(SelectorLoads, 1);
}

TEST_F(ResultScreensTest, StarsFollowTheDeadlinesAndOnlyAWorseRunIsNotStored) {
    // Shown is what this run earned, Stored what the save holds afterwards: the total, the time
    // stars and the two challenges.
    struct Case {
        float Time;
        bool PassA, PassB;
        size_t Shown;
        EarnedStars Stored;
    };
    OpenLevel(Run());
    // The cases build on one another, so their order matters. 301 misses the last deadline by a
    // second, while 300 still meets it and earns 1 + 1. 180.4 counts as 180 and earns 3 + 1. 181
    // earns just 2, so the stored 4 stay. The last run also earns 4, and an equal total replaces
    // the stored challenges.
    for (const Case& run : {Case{301, false, false, 0, {0, 0, false, false}},
                            {300, true, false, 2, {2, 1, true, false}},
                            {180.4f, true, false, 4, {4, 3, true, false}},
                            {181, false, false, 2, {4, 3, true, false}},
                            {60, false, true, 4, {4, 3, false, true}}}) {
        Click("Start");
        EXPECT_TRUE(Sees("TutorialLayer"));
        Win(run.Time, run.PassA, run.PassB);
        // A tutorial's message would show through the panel.
        EXPECT_FALSE(Sees("TutorialLayer"));
        EXPECT_EQ(StarsShown(), run.Shown) << run.Time;
        EXPECT_EQ(SavedData::Load().GetStarsCount("s2", 3), run.Stored) << run.Time;
        // The first win opens one more level, even with no stars; the repeats must not add
        // another.
        EXPECT_EQ(SavedData::Load().AvailableLevels.size(), SavedData::Create().AvailableLevels.size() + 1);
        EXPECT_FALSE(Sees("Tabs"));
        Click("VictoryScreen/Restart");
        FinishLoading();
        // The restarted level is back at its briefing, which shows the stored stars and not those
        // of the last run. After the fourth case that is 4, although the run earned 2.
        EXPECT_EQ(StarsShown(), run.Stored.Total);
    }
    // One for each challenge missed, over the five runs: 2 + 1 + 1 + 2 + 1.
    EXPECT_EQ(Platform->Added["StarTasksFailed"], 7);
    EXPECT_FALSE(Platform->Achieved.contains("AchievementTheTortoise"));
}

TEST_F(ResultScreensTest, FiveStarsAreUploadedAndRanked) {
    ScoresBackend backend;
    // Steps 0 to 10 spread the times from 100 to 200 seconds and the funds from 5000 to 25000,
    // with most entries near the middle, so the histograms have a shape to draw.
    for (const int step : {0, 2, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 7, 10})
        backend.Add({.Level = "s2/3", .Value = 100 + step * 10, .Funds = 5000 + step * 2000, .Realtime = step * 30});
    HighScores::Load();
    // The scores arrive asynchronously. Without them the ranking in the World tab would have
    // nothing to compare with, so the test stops here if they fail to come.
    ASSERT_TRUE(StepWhileWaitingFor([] { return HighScores::GetHistogram("s2/3").has_value(); }));

    OpenLevel(Run());
    Click("Start");
    Win(175.5f);
    Look("victory");
    // The upload is asynchronous too. An accepted entry whose mask is still zero does not end the
    // wait.
    ASSERT_TRUE(StepWhileWaitingFor([&] { return !backend.Accepted().empty() && backend.Accepted().back().StarMask; }));
    EXPECT_EQ(backend.Accepted().back().StarMask, 53);
    // The fraction is dropped, not rounded: 175.5 is sent as 175, and the result below reads 2:55.
    EXPECT_EQ(backend.Accepted().back().Value, 175);
    for (const char* name : {"AchievementNonStop", "AchievementAtTheLastMoment", "AchievementJewelryAccuracy"})
        EXPECT_TRUE(Platform->Achieved.contains(name)) << name;

    Click("Tabs/World");
    Look("victory_world");
    ExpectClearOfTheCard({"VictoryScreen/NoticeSpot"});
    EXPECT_EQ(TextOf("GameTime/Result"), "2:55");
    Click("VictoryScreen/Continue");
    FinishLoading();
    EXPECT_EQ(SelectorLoads, 1);
}

// A win that could not be written was not told of when saves had been failing for a while already.
TEST_F(ResultScreensTest, AWinThatCannotBeSavedSaysSoOnTheVictoryScreen) {
    OpenLevel(Run());
    Click("Start");
    // The file's place is held by a folder, which a rename cannot replace.
    const auto file = Folders::Data() / "preferences.json";
    // The file has to go first, since a directory cannot be created where a regular file has the
    // same name. The folder inside keeps the new directory from being empty.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in the way");
    Preferences::SetInt("Options:ScreenSize", 1);
    Step();
    ASSERT_TRUE(Preferences::IsFailing());
    // Long enough for the first notice to disappear; otherwise the toast found after the win could
    // be the old one.
    StepSeconds(6);
    EXPECT_FALSE(Sees("Toast")) << "the first failure was told already";

    Win(175.5f);
    EXPECT_TRUE(Sees("VictoryScreen"));
    EXPECT_EQ(TextOf("Toast"), FrontEndTexts::ProgressNotSaved);
    SaveScreenshot("victory_unsaved");
    // The toast used to cover the lower edge of the card's buttons.
    ExpectClearOfTheCard({"Toast"});

    std::filesystem::remove_all(file);
    // Nothing is saved by hand here: the retry has to come by itself within its period, and the
    // extra second makes sure that it has passed.
    StepSeconds(UnsavedProgress::RetryPeriod + 1);
    EXPECT_FALSE(Preferences::IsFailing());
    Preferences::Close();
    // Three stars for 175.5 seconds and one for each challenge: the win made while saving failed
    // was kept and written later.
    EXPECT_EQ(SavedData::Load().GetTotalStarsCount("s2", 3), 5);
}

TEST_F(ResultScreensTest, RatingsBinTheWorldAndBearAbsurdNumbers) {
    // The screen is built on a bare canvas, with no level running, because the ratings need only
    // the data passed to Show.
    VictoryScreenVC& screen = VictoryScreenVC::Build(Layout::NewCanvas("Selector"));
    const auto show = [&](LevelHisto world, HighScores::LevelResult best) {
        screen.Show(VictoryScreenVC::Mode::Ratings, {.Histograms = std::move(world), .Result = best, .Best = best});
        Step();
    };
    const auto bar = [](const char* path) { return Player::GetWidget(path).Get<Panel>().FillAmount; };

    // The times from 60 to 160 fall into ten bins of 10 seconds, each labelled with its middle:
    // bin 9 reads 60 + 95 = 155, or 2:35. Funds from 10000 to 30000 make bins of 2000, so bin 0
    // reads 11000.
    show({.TimeHisto = {2, 4}, .Mintime = 60, .Maxtime = 160, .Minfunds = 10000, .Maxfunds = 30000, .Maxrealtime = 1},
         {.Time = 50, .Funds = 15000, .Realtime = 9});
    Look("ratings");
    EXPECT_EQ(TextOf("GameTime/Bin9/Label"), "2:35");
    EXPECT_EQ(TextOf("Funds/Bin0/Label"), MoneyUtils::FormatCurrency(11000, false));
    EXPECT_FLOAT_EQ(bar("GameTime/Bin0/Bar"), 0.45f);
    // A time of 50 beats the fastest known 60 and still reads 100%, not more. Funds of 15000 lie a
    // quarter of the way from 10000 to 30000.
    EXPECT_EQ(TextOf("GameTime/BestLine"), "100%");
    EXPECT_EQ(TextOf("Funds/BestLine"), "25%");
    // The real time has a best but no histogram, so neither bars nor a best line can be drawn for
    // it.
    EXPECT_TRUE(Sees("RealTime/NoData"));
    EXPECT_FALSE(Sees("RealTime/BestLine"));
    EXPECT_FALSE(Sees("VictoryScreen/RankHint"));

    // The span between these limits does not fit in 64 signed bits, and one count is negative. The
    // screen has to survive both, and the negative count must give an empty bar.
    show({.FundsHisto = {-5, INT64_MAX}, .Minfunds = INT64_MIN, .Maxfunds = INT64_MAX},
         {.Time = HighScores::NoTime, .Realtime = HighScores::NoTime});
    EXPECT_EQ(bar("Funds/Bin0/Bar"), 0);
    // Only a level won with every star has a best: without one its row is not shown empty.
    for (const char* row : {"GameTime/Footer", "Funds/Footer", "RealTime/Footer"})
        EXPECT_FALSE(Sees(row)) << row;
    EXPECT_TRUE(Sees("VictoryScreen/RankHint"));
    Tap(KeyCode::Escape);
    EXPECT_FALSE(screen.IsShown());
}

TEST_F(ResultScreensTest, AWorkshopLevelIsScoredAndVotedOnItsItemIfThatIsThere) {
    const auto workshop = std::make_shared<RatedItem>();
    Vendors::Install(std::shared_ptr<IWorkshop>(workshop));
    GameRunParameters run = Run();
    run.WorkshopId = 42;
    OpenLevel(run);
    Click("Start");
    Win(200);
    // The workshop lists no item with this id yet, and the win still counts on screen: two stars
    // for 200 seconds and two for the challenges.
    EXPECT_EQ(StarsShown(), 4);

    const auto item = std::make_shared<DummyWorkshopObject>();
    item->Fields = {.Id = 42, .UserVote = workshop, .UserScore = workshop};
    workshop->Items = {item};
    OpenLevel(run);
    EXPECT_EQ(TextOf("Mission/Time"), "1:15");
    Click("Start");
    Win(200, false);
    Look("victory_workshop");
    Click("Like");
    EXPECT_EQ(workshop->Stars, 2);
    EXPECT_EQ(workshop->Cast, Vote::Positive);
    EXPECT_TRUE(Player::GetWidget("Dislike").Get<Button>().IsInteractable());
    // -1 means that no result is stored. The run carries the bundle and index of a campaign level,
    // but its workshop id keeps both wins out of the campaign's progress.
    EXPECT_EQ(SavedData::Load().GetTotalStarsCount("s2", 3), -1);
    // The item was given the workshop for its vote and score, and the workshop's list holds the
    // item. Emptying the list undoes that ring.
    workshop->Items.clear();
}

TEST_F(ResultScreensTest, TheCreditsOfAPlayTestLeadBackToTheEditorWithNothingStored) {
    GameRunParameters run = Run();
    // The level moves from Level to SavedLevel, which leaves Level null, so the run starts from
    // the editor's copy.
    run.SavedLevel = std::exchange(run.Level, nullptr);
    run.IsEditor = run.IsPreview = true;
    OpenLevel(run);
    SceneObject& rocket = SceneObject::Create("Rocket");
    rocket.SetPosition({20, 1, 20});
    // With a rocket in the level, Continue leads to the credits instead of straight out.
    rocket.Add<Rocket>();
    Win(10);
    Click("VictoryScreen/Continue");
    StepSeconds(22);
    SaveScreenshot("credits");
    EXPECT_EQ(Player::GetWidget("Credits/Roll").ChildCount(), 18);
    EXPECT_EQ(Player::GetWidget("Credits").Get<Widget>().Opacity, 1);

    // A press anywhere ends the credits; the point only has to lie on the screen.
    Player::PressAt({100, 100});
    FinishLoading();
    EXPECT_TRUE(LevelLoader::IsEditing());
    // The editor gets back the very level that the play test began with.
    EXPECT_EQ(LevelLoader::CurrentParameters().SavedLevel, run.SavedLevel);
    EXPECT_EQ(SavedData::Load().GetTotalStarsCount("s2", 3), -1);
}

TEST_F(ResultScreensTest, ADefeatNamesItsReasonAndOffersARestart) {
    for (const auto& [reason, key] :
         {std::pair(DefeatReason::Bancrupcy, "DefeatMessage"), {DefeatReason::LongTrainCrashed, "Tutorial34"}}) {
        OpenLevel(Run());
        Click("Start");
        Decide([&](GeneralModel& level) { level.DefeatReason.SetV(reason); });
        EXPECT_EQ(TextOf("DefeatScreen/Message"), Localized::Localize(key));
    }
    Look("defeat");
    // The statistic counts both defeats, the crash as well as the bankruptcy.
    EXPECT_EQ(Platform->Added["Bankrupt"], 2);
    Tap(KeyCode::PadY);
    FinishLoading();
    EXPECT_FALSE(Sees("DefeatScreen/Screen"));
    // The restart goes back to the briefing, not straight into the running level.
    EXPECT_TRUE(Sees("Start"));
}

}
}
