/*
 * Runs the level selector on small season bundles written to a temporary folder and checks what
 * the player sees, what is stored and which scene comes next. The fixture writes the bundles,
 * Win() records progress, and Open() then builds the scene from both, so progress and preferences
 * are set before the scene is opened. Levels are counted from 0 along the whole road, which makes
 * level 12 the third of season s2. Many checks wait with Settle() or StepSeconds(), because
 * scrolling, fading and loading take time.
 */
#include <algorithm>
#include <set>

#include "front_end/garage/GarageRecords.h"
#include "front_end/selector/LevelPanel.h"
#include "front_end/selector/LevelSelector.h"
#include "front_end/selector/LevelSelectorCamera.h"
#include "localisation/Locale.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "scene/level/LevelLoader.h"
#include "scene/persistence/HighScores.h"
#include "scene/persistence/PersistentData.h"
#include "scene/settings/Flag.h"
#include "support/app/FrontEndTest.h"
#include "support/app/Levels.h"

namespace Branwick {
namespace {

/// A main campaign of three seasons with ten levels each, and a pack of three levels. The other seasons are missing.
class Selector : public FrontEndTest {
public:
    // The root is set first, since the paths of the bundle files are asked for while the seasons
    // are written. One of the pack's tree names is unknown on purpose.
    Selector() {
        SeasonBundles::SetBundleRoot(TempFolder() / "bundles");
        for (int season = 0; season < 3; ++season)
            WriteSeason(fmt::format("s{}", season + 1), "", season, 10);
        WriteSeason("pack1s1", "pack1", 0, 3, {"snow_pine", "no_such_tree", "frosted_birch"}, "snow");
    }

    /// Only its first two levels have files.
    static void WriteSeason(const std::string& name, const std::string& campaign, int index, int levels,
                            std::vector<std::string> roadside = {}, std::string ground = {}) {
        constexpr const char* Icons[]{"station", "sawmill", "grain_farm", "windmill", "city_2", "palm"};
        SeasonBundleInfo info{.Index = index,
                              .Name = fmt::format("Season{}", index + 1),
                              .Icon = "seasons/" + name,
                              .Color = Color::Hex(0x8fc46a),
                              .UIColor = Color::Hex(0x5a9a3c),
                              .DlcName = campaign,
                              .Roadside = std::move(roadside),
                              .Ground = std::move(ground)};
        // The names go on from season to season, so season index 1 starts at Level10. The icons
        // repeat when there are more levels than pictures.
        for (int i = 0; i < levels; ++i)
            info.Levels.push_back({fmt::format("Level{}", 10 * index + i), Icons[i % std::size(Icons)]});
        info.Write(SeasonBundles::InfoFile(name));
        // Built once and shared by all seasons. Two copies go into the bundle, so levels 0 and 1
        // of a season can be loaded while the others are listed without content.
        static const auto file = *LevelFromSource("size 40");
        SeaonBundleLevels{{file, file}}.Write(SeasonBundles::LevelsFile(name));
    }

    /// That many levels of the main campaign, each with three time stars and perhaps both challenges.
    static void Win(int levels, bool challenges = true) {
        SavedData progress = SavedData::Load();
        for (int i = 0; i < levels; ++i) {
            // Splits the road number into season and place: 22 gives s3 and place 2. Each win also
            // makes the following level available, so after Win(23) the levels 0 to 23 are open.
            const std::string season = fmt::format("s{}", i / 10 + 1);
            progress.SetStarsAmount(season, i % 10, 3, challenges, challenges);
            progress.SetAvailableNext(season, i % 10);
        }
        progress.Commit();
    }

    static int CountOpen() {
        return static_cast<int>(std::ranges::count_if(Scenes::FindAll<LevelPanel>(), &LevelPanel::IsActive));
    }
    // Leaves a margin of 50 at the bottom, so a panel that barely peeks in does not count. Screen
    // heights run upwards from the bottom edge.
    static bool IsInView(int index) { return Rect{{0, 50}, Screen::Size() - 50.f}.Contains(PointOn(PanelAt(index))); }
};

TEST_F(Selector, TheRoadIsOpenUpToTheFurthestAvailableLevelOrByTheFlag) {
    Open(SceneNames::LevelSelector);
    EXPECT_EQ(CountOpen(), 1);
    EXPECT_EQ(Player::TextOf("Level0/Number"), "0");
    // Looking for seasons goes on past the last one there is, and the missing one is reported
    // without stopping the scene.
    EXPECT_TRUE(WasLogged("The season s4 cannot be read"));

    Flag::SetFlag("open-level", "1");
    Open(SceneNames::LevelSelector);
    // The flag opens ten levels, as many as the first season holds.
    EXPECT_EQ(CountOpen(), 10);

    SavedData progress = SavedData::Load();
    progress.SetAvailable("s2", 3);
    progress.Commit();
    Open(SceneNames::LevelSelector);
    // Place 3 of s2 is level 13 on the road. The levels before it count as open too, though they
    // were never marked, which makes 14.
    EXPECT_EQ(CountOpen(), 14);
}

TEST_F(Selector, TheLevelAfterTheStoredOneIsSelectedAndInView) {
    Win(23);
    // The level after the stored one is chosen if it is open. After 21 comes 22; after 23 would
    // come 24, which is closed, so 23 stays. Numbers outside the open part fall back to 0, and for
    // INT32_MAX adding one must not overflow.
    for (const auto& [stored, selected] : {std::pair{21, 22}, {23, 23}, {25, 0}, {-1, 0}, {-7, 0}, {INT32_MAX, 0}}) {
        Preferences::SetInt("gLastLevel", stored);
        Open(SceneNames::LevelSelector);
        EXPECT_TRUE(PanelAt(selected).IsSelected()) << stored;
        EXPECT_TRUE(selected == 0 || IsInView(selected)) << stored;
    }
}

TEST_F(Selector, AClickRunsAnOpenLevelOnceAndADragRunsNone) {
    Win(1);
    Open(SceneNames::LevelSelector);
    int loads = 0;
    const Subscription counting =
        Scenes::SceneLoaded.Subscribe([&](Scene& scene) { loads += scene.Name() == SceneNames::LevelLoader; });

    // None of these may start a level: a click on the closed level 2, a drag that begins on the
    // open level 1, and a click at the same point straight after that drag.
    Player::ClickAt(PointOn(PanelAt(2)));
    const Vec2 point = PointOn(PanelAt(1));
    Player::Drag({point, point + Vec2(0, 30)});
    Player::ClickAt(point);
    Settle();
    ASSERT_EQ(loads, 0);

    // The second click comes before the first one's load has finished and must not start another.
    Player::ClickAt(point);
    Player::ClickAt(point);
    Settle();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(LevelLoader::CurrentParameters().AnalyticsName(), "s1/1");
    // Stores the level before the one being run. As the selector chooses the level after the
    // stored number, coming back selects level 1 again.
    EXPECT_EQ(Preferences::GetInt("gLastLevel", -1), 0);
    for (const char* line : {"Index = 1", "Level is null?: false", "Bundle is null? false", "Bundle Unloaded"})
        EXPECT_TRUE(WasLogged(line)) << line;
}

TEST_F(Selector, AWindowNarrowerThanFourByThreeKeepsThePanelsClearOfTheGarage) {
    Win(1);
    Screen::Resize(700, 900);
    Open(SceneNames::LevelSelector);
    Settle();
    const Rect garage = Player::GetWidget("Pickers").Get<Widget>().ScreenRect();
    const Rect arrow = Player::GetWidget("Level1/Arrow").Get<Widget>().ScreenRect();
    EXPECT_FALSE(arrow.Overlaps(garage));
    // Without this, an arrow pushed off the screen would pass the check above as well.
    EXPECT_TRUE(Rect({}, Screen::Size()).Contains(arrow.Center()));
}

TEST_F(Selector, APacksRoadIsLinedWithItsOwnTreesAndItsTrainStandsOnTheRails) {
    Win(1);
    // Must be set before the scene opens, which builds the road for the campaign named here.
    LevelSelector::DLCName = "pack1";
    Open(SceneNames::LevelSelector);
    SceneObject& panel = PanelAt(0).Object();
    // Collects the names of what stands beside the first panel. A set is enough, as the same tree
    // may be planted more than once.
    std::set<std::string> planted;
    for (const SceneObject* stand : panel.Children())
        if (stand->Name() == "Stand")
            for (const SceneObject* tree : stand->Children())
                planted.insert(tree->Name());
    // The level's own picture, and the two trees there are: an unknown name plants nothing.
    EXPECT_EQ(planted, (std::set<std::string>{"Icon", "frosted_birch", "snow_pine"}));
    EXPECT_TRUE(panel.FindDescendant("menuPlinth lawn=snow")) << "the picture stands on the season's ground";

    // Its wheels stand on one rail, but the train's middle is over the track's.
    const SceneObject* train = panel.FindDescendant("Train");
    ASSERT_TRUE(train);
    // Joins the boxes of all the train's parts, starting from the first, because a single part
    // such as a wheel would give the wrong middle.
    Bounds body = train->FindInChildren<MeshRenderer>()->WorldBounds();
    for (const MeshRenderer* part : train->FindAllInChildren<MeshRenderer>())
        body.Include(part->WorldBounds());
    const Camera& eye = *Camera::Main();
    const Vec3 track = panel.FindDescendant("Track")->Get<MeshRenderer>().WorldBounds().Center();
    // Compared on the screen and not in the world, so the check is about what the player sees.
    // Four pixels of difference are allowed.
    EXPECT_NEAR(eye.WorldToScreen(body.Center()).x, eye.WorldToScreen(track).x, 4);
}

TEST_F(Selector, AMissingLevelOrCampaignLeavesTheWayBackOpen) {
    Win(2, false);
    Open(SceneNames::LevelSelector);
    // Win(2) has opened level 2, but the season's file holds levels 0 and 1. The click must end in
    // a logged message with the selector still usable.
    Player::ClickAt(PointOn(PanelAt(2)));
    Settle();
    EXPECT_TRUE(WasLogged("Level 2 of s1 cannot be read"));

    Player::Click("Campaigns/Pack1");
    Settle();
    EXPECT_EQ(Player::TextOf("Level0/Number"), "1");
    SaveScreenshot("selector_pack");
    Player::Click("NextPack");
    Settle();
    // There is no second pack, so the road is empty. The way back has to work without any panel.
    EXPECT_TRUE(Scenes::FindAll<LevelPanel>().empty());

    Player::Click("Back");
    Settle();
    EXPECT_TRUE(IsIn(SceneNames::MainMenu));
}

TEST_F(Selector, EveryWayOfScrollingMovesTheRoadWithinItsEnds) {
    // No level is won in this test, so the road starts at level 13 by the stored number alone,
    // although that level is closed.
    Preferences::SetInt("gLastLevel", 12);
    Open(SceneNames::LevelSelector);
    const Vec2 middle = Screen::Size() / 2.f;
    StepSeconds(3);
    EXPECT_TRUE(IsInView(13)) << "an absent pointer is not at the bottom edge";

    // Far more notches than the road is long, to show that it stops at the last panel, 29.
    Player::TurnWheel(middle, 500);
    StepSeconds(2);
    EXPECT_TRUE(IsInView(29));
    // A pointer resting at the bottom edge scrolls the road down until its first level shows.
    Player::MoveTo({middle.x, 1});
    StepSeconds(3);
    EXPECT_TRUE(IsInView(0));

    // The season buttons stand in reverse, so child 0 is the third season, levels 20 to 29.
    Player::Click(Player::GetWidget("Epochs").Child(0));
    StepSeconds(2);
    EXPECT_TRUE(IsInView(21));
    // The road follows the pointer upwards, which brings lower levels into sight: from about 21 to
    // 15.
    Player::Drag({{middle.x, 100}, {middle.x, 600}});
    StepSeconds(2);
    EXPECT_TRUE(IsInView(15));
}

TEST_F(Selector, AnUprightWindowSeesTrackDownToItsBottomEdge) {
    for (const auto& [width, height] : {std::pair(800, 1000), std::pair(720, 1560)}) {
        Screen::Resize(width, height);
        Open(SceneNames::LevelSelector);
        Settle();
        const Camera& eye = *Camera::Main();
        const Vec3 first = PanelAt(0).Object().FindDescendant("Track")->Get<MeshRenderer>().WorldBounds().Center();
        const Ray ray = eye.ScreenRay({eye.WorldToScreen(first).x, 1});
        // Follows the ray from the lowest row of pixels to the upright plane the track lies in.
        // The distance along the ray is the gap in x divided by the ray's direction in x, and the
        // height at that point is what some piece of track must cover.
        const Vec3 ground = ray.PointAt((first.x - ray.Origin.x) / ray.Direction.x);
        const auto tracks = Scenes::FindAll<MeshRenderer>();
        EXPECT_TRUE(std::ranges::any_of(tracks,
                                        [&](const MeshRenderer* piece) {
                                            const Bounds bounds = piece->WorldBounds();
                                            return piece->Object().Name() == "Track" && bounds.Min.y <= ground.y &&
                                                   ground.y <= bounds.Max.y;
                                        }))
            << width << "x" << height << ": the road stops above the screen's bottom, at " << ground.y;
    }
}

// A narrow window widens the lens, and a tall one used to open the road with the first level halfway up it, over empty
// road. The camera rises with the lens, so that either end of the road shows as it does in a wide window.
TEST_F(Selector, ANarrowWindowShowsTheEndsOfTheRoadAsAWideOneDoes) {
    /// Where the screen's edge meets the plane of the panels, in world units up the road.
    const auto seenAt = [](float edge) {
        const Camera& eye = *Camera::Main();
        const float plane = PanelAt(0).Object().Position().x;
        const Ray ray = eye.ScreenRay({Screen::Size().x / 2, edge});
        return ray.PointAt((plane - ray.Origin.x) / ray.Direction.x).y;
    };
    std::optional<std::pair<float, float>> wide;
    for (const auto& [width, height] : {std::pair(1280, 720), {700, 900}, {720, 1560}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::Resize(width, height);
        Open(SceneNames::LevelSelector);
        // The camera has to come to rest first, since the comparison below allows a hundredth of a
        // unit.
        StepSeconds(4);
        const float bottom = seenAt(0);
        Player::TurnWheel(Screen::Size() / 2.f, 500);
        StepSeconds(2);
        const float top = seenAt(Screen::Size().y);
        // The first size, 1280 by 720, is the reference. The later ones are compared with it, so
        // it has to stay first in the list.
        if (!wide) {
            wide = {bottom, top};
            continue;
        }
        EXPECT_GT(Camera::Main()->FieldOfView, 5) << "a narrow window widens the lens";
        EXPECT_NEAR(bottom, wide->first, 0.01f) << "below the first level";
        EXPECT_NEAR(top, wide->second, 0.01f) << "above the last one";
    }
    // The panels take their clicks through this camera, so after the resizes they must still point
    // at the current one.
    EXPECT_EQ(PanelAt(0).Object().FindDescendant("Face")->Get<Canvas>().EventCamera.Get(), Camera::Main());
}

TEST_F(Selector, ASeasonsButtonWearsItsColourWhenHoveredOrCurrent) {
    Open(SceneNames::LevelSelector);
    // The buttons run from the last season to the first: child 0 is season 3 and child 2 is season
    // 1. All of them were written with the same colour, so one value serves both.
    const SceneObject& last = Player::GetWidget("Epochs").Child(0);
    const SceneObject& first = Player::GetWidget("Epochs").Child(2);
    const Color season = Color::Hex(0x5a9a3c);
    EXPECT_EQ(first.Get<Panel>().Tint, season);
    EXPECT_EQ(first.FindDescendant("Icon")->Get<Image>().Tint, Color::White());
    EXPECT_EQ(last.FindDescendant("Icon")->Get<Image>().Tint, Color::Black());

    Player::MoveTo(Player::CentreOf(last));
    Step();
    // Hovering gives the season's colour at three quarters of its strength, while the current
    // season has it in full.
    EXPECT_EQ(last.Get<Panel>().Tint, season.WithAlpha(0.75f));
    EXPECT_EQ(last.FindDescendant("Icon")->Get<Image>().Tint, Color::White());
    EXPECT_EQ(last.FindDescendant("Text")->Get<Label>().Tint, Color::White());
}

// A tall window shows more than a season at once: the season lit is that of the panel in the middle of the screen.
TEST_F(Selector, TheSeasonLitIsTheOneInTheMiddleOfATallWindow) {
    Screen::Resize(720, 1560);
    Preferences::SetInt("gLastLevel", 0);
    Open(SceneNames::LevelSelector);
    StepSeconds(4);
    const Color firstSeason = Color::Hex(0x5a9a3c);
    const SceneObject& first = Player::GetWidget("Epochs").Child(2);
    const SceneObject& second = Player::GetWidget("Epochs").Child(1);
    // Finds the panel whose height on the screen is closest to the middle. Of two at the same
    // distance the lower number stays.
    const auto middlePanel = [] {
        int nearest = 0;
        for (int index = 1; index < 30; ++index)
            if (std::abs(PointOn(PanelAt(index)).y - Screen::Size().y / 2) <
                std::abs(PointOn(PanelAt(nearest)).y - Screen::Size().y / 2))
                nearest = index;
        return nearest;
    };
    // Keeps the pointer off the top and bottom edges, where it would scroll the road by itself.
    Player::MoveTo({Screen::Size().x / 2, Screen::Size().y / 2});
    // Goes one notch at a time and stops just inside the second season. A longer scroll would
    // carry the first season out of sight and spoil the last check; the limit of 40 ends the loop
    // if the road does not move.
    for (int notches = 0; notches < 40 && middlePanel() < 11; ++notches) {
        Player::TurnWheel(Screen::Size() / 2.f, 1);
        StepSeconds(0.5f);
    }
    ASSERT_GE(middlePanel(), 10);
    ASSERT_LT(middlePanel(), 20);
    EXPECT_NE(first.Get<Panel>().Tint, firstSeason);
    EXPECT_EQ(second.FindDescendant("Icon")->Get<Image>().Tint, Color::White());
    EXPECT_TRUE(IsInView(PanelAt(0).LevelIndex + 8)) << "the first season is still in sight";
}

TEST_F(Selector, TheRatingsOfAFinishedLevelHoldTheRoadStill) {
    // Won without the challenges, so stars are missing and the hint has something to say.
    Win(2, false);
    Open(SceneNames::LevelSelector);
    Player::MoveTo(PointOn(PanelAt(2)));
    EXPECT_TRUE(PanelAt(2).IsSelectorVisible());
    LookAt("selector");

    Player::Click("Level1/Ratings");
    SaveScreenshot("selector_ratings");
    EXPECT_EQ(Player::TextOf("VictoryScreen/LevelName"), Player::TextOf("Level1/Caption"));
    EXPECT_FALSE(Player::Sees("VictoryScreen/Funds/Footer")) << "a win short of every star keeps no best to show";
    EXPECT_TRUE(Player::Sees("VictoryScreen/RankHint")) << "the player is told how to earn one";
    // The wheel is turned while the ratings are open. The road underneath must not move, so its
    // first level stays in view.
    Player::TurnWheel({20, 300}, 20);
    StepSeconds(1);
    EXPECT_TRUE(IsInView(0));

    // A win with every star keeps a best, which the same charts then show in place of the hint.
    Player::Click("VictoryScreen/Close");
    // Written while the ratings are closed, as they are filled on opening. The time is in seconds:
    // 95 is shown as 1:35.
    PersistentData::SetInt(HighScores::GetLevelId("s1", 1), 95);
    Player::Click("Level1/Ratings");
    EXPECT_EQ(Player::TextOf("VictoryScreen/GameTime/Best"), "1:35");
    EXPECT_FALSE(Player::Sees("VictoryScreen/RankHint"));
}

TEST_F(Selector, TheGarageAnnouncesTheBestNewEngineOnceAndStoresAChoice) {
    Win(5);
    PersistentData::SetString("AchievedTrains", "1;0");
    Open(SceneNames::LevelSelector);
    EXPECT_EQ(Player::TextOf("NewEngine/Name"), Localized::Localize("Loco2_2"));
    // The stored text began as 1;0. Opening the selector works out the engines earned by five wins
    // and stores them, so they are not new the next time.
    EXPECT_EQ(GarageRecords::GetAchievedTrains().Trains, (GarageRecords::EngineFlags{1, 1, 0, 0, 0, 1}));
    SaveScreenshot("garage_announcement");
    Player::Click("NewEngine/Close");

    Player::Click("Picker1/Open");
    StepSeconds(1);
    SaveScreenshot("garage");
    // Engine 6 is not accepted, and the stored choice is 4. Engine 5 is accepted and stored under
    // its own number.
    Player::Click("Engine6/Choose");
    EXPECT_EQ(PersistentData::GetInt("EnginePrefab1", -1), 4);
    Player::Click("Engine5/Choose");
    EXPECT_EQ(PersistentData::GetInt("EnginePrefab1", -1), 5);

    Open(SceneNames::LevelSelector);
    // The scene is built again with the same progress, and the announcement must not come back.
    EXPECT_FALSE(Player::Sees("NewEngine"));
}

TEST_F(Selector, TheGaragesDimmingGoesFromFullAndAReopenedPickerFadesFromWhite) {
    Win(2);
    PersistentData::SetString("AchievedTrains", "1;1");
    Open(SceneNames::LevelSelector);
    const Widget& fade = Player::GetWidget("Fade").Get<Widget>();
    const Image& picture = Player::GetWidget("Picker0/Open/Picture").Get<Image>();
    Player::Click("Picker0/Open");
    StepSeconds(0.3f);
    // The dimming grows by about one a second, so 0.3 seconds give 0.3.
    EXPECT_NEAR(fade.Opacity, 0.3f, 0.08f);
    Player::Click("Engine1/Choose");
    // Choosing closes the picker. The fade out starts from full, not from the 0.3 reached so far,
    // and half a second later it is at 0.5.
    EXPECT_GT(fade.Opacity, 0.95f);
    StepSeconds(0.5f);
    EXPECT_NEAR(fade.Opacity, 0.5f, 0.08f);
    EXPECT_EQ(PersistentData::GetInt("EnginePrefab0", -1), 1);

    // Lets the fade run out before the picker is opened again, so the two do not mix.
    StepSeconds(1);
    Player::Click("Picker0/Open");
    StepSeconds(0.5f);
    EXPECT_LT(picture.Tint.a, 0.05f);
    Player::Click("Engine0/Choose");
    EXPECT_LT(picture.Tint.a, 0.05f) << "a closing picker brings its picture back slowly at first";
    // The strip still covers the picker, but the gamepad opens the first one.
    Player::Tap(KeyCode::PadY);
    EXPECT_GT(picture.Tint.a, 0.15f);
}

TEST_F(Selector, TheGamepadChoosesAmongUnlockedEnginesAndLeavesNothingInTheWay) {
    Win(2);
    PersistentData::SetString("AchievedTrains", "1;1");
    Open(SceneNames::LevelSelector);
    using enum KeyCode;
    // The order matters: PadY opens the first picker, and the moves after it depend on which
    // engines two wins have unlocked. A different number of wins may lead the same keys elsewhere.
    for (const KeyCode key : {PadY, PadRight, PadRight, PadUp, PadUp, PadRight, PadB})
        Player::Tap(key);
    EXPECT_EQ(PersistentData::GetInt("EnginePrefab0", -1), 1);
    EXPECT_EQ(PersistentData::GetInt("EnginePrefab1", -1), 4);

    Settle();
    // This click reaches the button only if closing by gamepad has left no strip or dimming over
    // it.
    Player::Click("Back");
    Settle();
    EXPECT_TRUE(IsIn(SceneNames::MainMenu));
}

// A level whose scene fails to build, as one with a broken file does, used to leave the loading screen up for good.
TEST_F(Selector, ALevelThatCannotBeOpenedSaysSoAndLeadsBackToTheSelector) {
    Win(1);
    Open(SceneNames::LevelSelector);
    // Replaces the game scene with one that throws while it is being built, which is the moment a
    // broken level file would fail.
    Scenes::Register(SceneNames::Game, [] { throw std::runtime_error("a broken file"); });
    Player::ClickAt(PointOn(PanelAt(1)));
    Player::ClickAt(PointOn(PanelAt(1)));
    FinishLoading();
    EXPECT_TRUE(IsIn(SceneNames::LevelSelector));
    EXPECT_FALSE(IsIn(SceneNames::LevelLoader));
    EXPECT_EQ(Player::TextOf("Toast"), Locale::LevelNotOpened());
    // One failure is expected although the panel was clicked twice, so the level was tried once.
    EXPECT_EQ(TakeExceptions("a broken file"), 1);
}

}
}
