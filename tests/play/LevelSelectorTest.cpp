#include <algorithm>
#include <set>

#include "front_end/garage/GarageRecords.h"
#include "front_end/selector/LevelPanel.h"
#include "front_end/selector/LevelSelector.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "scene/level/LevelLoader.h"
#include "scene/persistence/PersistentData.h"
#include "scene/settings/Flag.h"
#include "support/app/FrontEndTest.h"
#include "support/app/Levels.h"

namespace Branwick {
namespace {

/// A main campaign of three seasons with ten levels each, and a pack of three levels. The other seasons are missing.
class Selector : public FrontEndTest {
public:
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
        for (int i = 0; i < levels; ++i)
            info.Levels.push_back({fmt::format("Level{}", 10 * index + i), Icons[i % std::size(Icons)]});
        info.Write(SeasonBundles::InfoFile(name));
        static const auto file = *LevelFromSource("size 40");
        SeaonBundleLevels{{file, file}}.Write(SeasonBundles::LevelsFile(name));
    }

    /// That many levels of the main campaign, each with three time stars and perhaps both challenges.
    static void Win(int levels, bool challenges = true) {
        SavedData progress = SavedData::Load();
        for (int i = 0; i < levels; ++i) {
            const std::string season = fmt::format("s{}", i / 10 + 1);
            progress.SetStarsAmount(season, i % 10, 3, challenges, challenges);
            progress.SetAvailableNext(season, i % 10);
        }
        progress.Commit();
    }

    static int CountOpen() {
        return static_cast<int>(std::ranges::count_if(Scenes::FindAll<LevelPanel>(), &LevelPanel::IsActive));
    }
    static bool IsInView(int index) { return Rect{{0, 50}, Screen::Size() - 50.f}.Contains(PointOn(PanelAt(index))); }
};

TEST_F(Selector, TheRoadIsOpenUpToTheFurthestAvailableLevelOrByTheFlag) {
    Open(SceneNames::LevelSelector);
    EXPECT_EQ(CountOpen(), 1);
    EXPECT_EQ(Player::TextOf("Level0/Number"), "0");
    EXPECT_TRUE(WasLogged("The season s4 cannot be read"));

    Flag::SetFlag("open-level", "1");
    Open(SceneNames::LevelSelector);
    EXPECT_EQ(CountOpen(), 10);

    SavedData progress = SavedData::Load();
    progress.SetAvailable("s2", 3);
    progress.Commit();
    Open(SceneNames::LevelSelector);
    EXPECT_EQ(CountOpen(), 14);
}

TEST_F(Selector, TheLevelAfterTheStoredOneIsSelectedAndInView) {
    Win(23);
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

    Player::ClickAt(PointOn(PanelAt(2)));
    const Vec2 point = PointOn(PanelAt(1));
    Player::Drag({point, point + Vec2(0, 30)});
    Player::ClickAt(point);
    Settle();
    ASSERT_EQ(loads, 0);

    Player::ClickAt(point);
    Player::ClickAt(point);
    Settle();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(LevelLoader::CurrentParameters().AnalyticsName(), "s1/1");
    EXPECT_EQ(Preferences::GetInt("gLastLevel", -1), 0);
}

TEST_F(Selector, AWindowNarrowerThanFourByThreeKeepsThePanelsClearOfTheGarage) {
    Win(1);
    Screen::Resize(700, 900);
    Open(SceneNames::LevelSelector);
    Settle();
    const Rect garage = Player::GetWidget("Pickers").Get<Widget>().ScreenRect();
    const Rect arrow = Player::GetWidget("Level1/Arrow").Get<Widget>().ScreenRect();
    EXPECT_FALSE(arrow.Overlaps(garage));
    EXPECT_TRUE(Rect({}, Screen::Size()).Contains(arrow.Center()));
}

TEST_F(Selector, APacksRoadIsLinedWithItsOwnTreesAndItsTrainStandsOnTheRails) {
    Win(1);
    LevelSelector::DLCName = "pack1";
    Open(SceneNames::LevelSelector);
    SceneObject& panel = PanelAt(0).Object();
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
    Bounds body = train->FindInChildren<MeshRenderer>()->WorldBounds();
    for (const MeshRenderer* part : train->FindAllInChildren<MeshRenderer>())
        body.Include(part->WorldBounds());
    const Camera& eye = *Camera::Main();
    const Vec3 track = panel.FindDescendant("Track")->Get<MeshRenderer>().WorldBounds().Center();
    EXPECT_NEAR(eye.WorldToScreen(body.Center()).x, eye.WorldToScreen(track).x, 4);
}

TEST_F(Selector, AMissingLevelOrCampaignLeavesTheWayBackOpen) {
    Win(2, false);
    Open(SceneNames::LevelSelector);
    Player::ClickAt(PointOn(PanelAt(2)));
    Settle();
    EXPECT_TRUE(WasLogged("Level 2 of s1 cannot be read"));

    Player::Click("Campaigns/Pack1");
    Settle();
    EXPECT_EQ(Player::TextOf("Level0/Number"), "1");
    SaveScreenshot("selector_pack");
    Player::Click("NextPack");
    Settle();
    EXPECT_TRUE(Scenes::FindAll<LevelPanel>().empty());

    Player::Click("Back");
    Settle();
    EXPECT_TRUE(IsIn(SceneNames::MainMenu));
}

TEST_F(Selector, EveryWayOfScrollingMovesTheRoadWithinItsEnds) {
    Preferences::SetInt("gLastLevel", 12);
    Open(SceneNames::LevelSelector);
    const Vec2 middle = Screen::Size() / 2.f;
    StepSeconds(3);
    EXPECT_TRUE(IsInView(13)) << "an absent pointer is not at the bottom edge";

    Player::TurnWheel(middle, 500);
    StepSeconds(2);
    EXPECT_TRUE(IsInView(29));
    Player::MoveTo({middle.x, 1});
    StepSeconds(3);
    EXPECT_TRUE(IsInView(0));

    Player::Click(Player::GetWidget("Epochs").Child(0));
    StepSeconds(2);
    EXPECT_TRUE(IsInView(21));
    Player::Drag({{middle.x, 100}, {middle.x, 600}});
    StepSeconds(2);
    EXPECT_TRUE(IsInView(15));
}

TEST_F(Selector, TheRatingsOfAFinishedLevelHoldTheRoadStill) {
    Win(2, false);
    Open(SceneNames::LevelSelector);
    Player::MoveTo(PointOn(PanelAt(2)));
    EXPECT_TRUE(PanelAt(2).IsSelectorVisible());
    LookAt("selector");

    Player::Click("Level1/Ratings");
    SaveScreenshot("selector_ratings");
    EXPECT_EQ(Player::TextOf("VictoryScreen/LevelName"), Player::TextOf("Level1/Caption"));
    EXPECT_FALSE(Player::Sees("VictoryScreen/Funds/Footer")) << "a win short of every star keeps no best to show";
    Player::TurnWheel({20, 300}, 20);
    StepSeconds(1);
    EXPECT_TRUE(IsInView(0));
}

TEST_F(Selector, TheGarageAnnouncesTheBestNewEngineOnceAndStoresAChoice) {
    Win(5);
    PersistentData::SetString("AchievedTrains", "1;0");
    Open(SceneNames::LevelSelector);
    EXPECT_EQ(Player::TextOf("NewEngine/Name"), Localized::Localize("Loco2_2"));
    EXPECT_EQ(GarageRecords::GetAchievedTrains().Trains, (GarageRecords::EngineFlags{1, 1, 0, 0, 0, 1}));
    SaveScreenshot("garage_announcement");
    Player::Click("NewEngine/Close");

    Player::Click("Picker1/Open");
    StepSeconds(1);
    SaveScreenshot("garage");
    Player::Click("Engine6/Choose");
    EXPECT_EQ(PersistentData::GetInt("EnginePrefab1", -1), 4);
    Player::Click("Engine5/Choose");
    EXPECT_EQ(PersistentData::GetInt("EnginePrefab1", -1), 5);

    Open(SceneNames::LevelSelector);
    EXPECT_FALSE(Player::Sees("NewEngine"));
}

TEST_F(Selector, TheGamepadChoosesAmongUnlockedEnginesAndLeavesNothingInTheWay) {
    Win(2);
    PersistentData::SetString("AchievedTrains", "1;1");
    Open(SceneNames::LevelSelector);
    using enum KeyCode;
    for (const KeyCode key : {PadY, PadRight, PadRight, PadUp, PadUp, PadRight, PadB})
        Player::Tap(key);
    EXPECT_EQ(PersistentData::GetInt("EnginePrefab0", -1), 1);
    EXPECT_EQ(PersistentData::GetInt("EnginePrefab1", -1), 4);

    Settle();
    Player::Click("Back");
    Settle();
    EXPECT_TRUE(IsIn(SceneNames::MainMenu));
}

}
}
