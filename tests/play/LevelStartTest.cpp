/*
 * Starts levels in different ways and checks the state the running game ends up in. The tests
 * build small levels in memory, set preferences or flags first because a start reads them, and
 * then look at the model, the prefabs, the scenes or the screen. The last two go below StartLevel,
 * to LevelLoader and SceneLoader, to see how failures are reported and what remains of them
 * afterwards.
 */
#include "game_state/model/BWModel.h"
#include "game_state/statistics/UserStat.h"
#include "platform/core/Scenes.h"
#include "platform/io/Folders.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/loading/SceneLoader.h"
#include "scene/loading/SceneNames.h"
#include "scene/persistence/PersistentData.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/settings/Flag.h"
#include "scene/templates/GamePrefabs.h"
#include "support/Player.h"
#include "support/app/GameTest.h"

namespace Branwick {
namespace {

using LevelStartTest = GameTest;

// Packs an otherwise fresh level that differs in its star times. The times are stored as given, in
// any order, so a caller can hand in an unsorted set to see what the start makes of it.
LevelBytes LevelWithStarTimes(int one, int two, int three) {
    const auto level = ModelSerializer::Create("Timed", "");
    level->GeneralModel.Time1Star.SetV(one);
    level->GeneralModel.Time2Stars.SetV(two);
    level->GeneralModel.Time3Stars.SetV(three);
    return ShareLevel(ModelSerializer::Serialize(*level));
}

// Reads from the running game, so a level must have been started; the order is one, two, three
// stars, as in LevelWithStarTimes.
std::array<int, 3> StarTimes() {
    const GeneralModel& general = Game::Model().GeneralModel;
    return {general.Time1Star.V(), general.Time2Stars.V(), general.Time3Stars.V()};
}

TEST_F(LevelStartTest, TheFirstStartFetchesTheRegistryAndLeavesOnlyTheGameScene) {
    StartLevel({.Level = LevelWithStarTimes(100, 300, 200), .SavedLevel = LevelWithStarTimes(1, 1, 1)});
    ASSERT_EQ(Scenes::Loaded().size(), 1u);
    EXPECT_EQ(Scenes::Active().Name(), SceneNames::Game);
    // The times are sorted from longest to shortest and then widened by 120: 100, 300, 200 become
    // 300 + 120, 200 + 120 and 100 + 120. The saved level would have given 121 three times, so
    // Level takes precedence over SavedLevel.
    EXPECT_EQ(StarTimes(), (std::array{420, 320, 220}));
    EXPECT_TRUE(Game::Model().GeneralModel.IsPaused.V());
}

TEST_F(LevelStartTest, EditingLeavesTheStarTimesAloneAndAPlayTestWidensThem) {
    const LevelBytes level = LevelWithStarTimes(300, 240, 180);
    StartLevel({.IsEditor = true, .SavedLevel = level});
    EXPECT_EQ(StarTimes(), (std::array{300, 240, 180}));
    EXPECT_EQ(Game::Runtime().LevelEditorRuntime.Mode, LevelEditorStateMode::Objects);

    // The same bytes with IsPreview added go through the widening of normal play, 180 + 120 = 300,
    // and no editing mode is active.
    StartLevel({.IsEditor = true, .IsPreview = true, .SavedLevel = level});
    EXPECT_EQ(StarTimes(), (std::array{420, 360, 300}));
    EXPECT_EQ(Game::Runtime().LevelEditorRuntime.Mode, LevelEditorStateMode::None);

    // Without a level to edit, the editor begins by asking for one.
    StartLevel({.IsEditor = true});
    EXPECT_EQ(Game::Runtime().LevelEditorRuntime.Mode, LevelEditorStateMode::OpenLevel);
}

TEST_F(LevelStartTest, APlayTestStartsPausedOnlyWhenTheSettingsSaySoAndNeitherPauseCounts) {
    const LevelBytes level = LevelWithStarTimes(300, 240, 180);
    for (const int startPaused : {0, 1}) {
        PersistentData::SetInt("Options:StartPaused", startPaused);
        StartLevel({.IsEditor = true, .IsPreview = true, .SavedLevel = level});
        EXPECT_EQ(Game::Model().GeneralModel.IsPaused.V(), startPaused == 1);
        EXPECT_FALSE(UserStat::Paused);
    }
    // The loop leaves the option at 1. Clearing it shows that a normal start pauses by itself,
    // whatever the setting says.
    PersistentData::SetInt("Options:StartPaused", 0);
    StartLevel({.Level = level});
    EXPECT_TRUE(Game::Model().GeneralModel.IsPaused.V());
    EXPECT_FALSE(UserStat::Paused);
}

TEST_F(LevelStartTest, TheStorageFolderComesFromTheCommandLineWithoutItsQuotes) {
    const std::filesystem::path chosen = TempFolder() / "my levels";
    // The outer quotes and the spaces just inside them are dropped, while the space within "my
    // levels" has to survive. An empty flag falls back to the data folder.
    const std::pair<std::string, std::filesystem::path> cases[] = {
        {"\" " + chosen.string() + " \"", chosen},
        {"", Folders::Data()},
    };
    for (const auto& [given, expected] : cases) {
        Flag::SetFlag("r", given);
        StartLevel({.Level = LevelWithStarTimes(3, 2, 1)});
        EXPECT_EQ(ModelSerializer::EditorStoragePath(), expected) << given;
    }
}

// A slot's engines lie four apart in the list. Slot 0 takes the chosen 2; 999 is out of range, so
// slot 1 falls back to its first engine, 1 * 4 = 4; slot 3 has no choice set here and gets 3 * 4 =
// 12.
TEST_F(LevelStartTest, TheDepotOffersTheChosenEnginesAndIgnoresAnImpossibleChoice) {
    PersistentData::SetInt("EnginePrefab0", 2);
    PersistentData::SetInt("EnginePrefab1", 999);
    StartLevel({.Level = LevelWithStarTimes(3, 2, 1)});
    const auto& engines = Game::Prefabs().EngineObjects;
    EXPECT_EQ(Game::TrainPrefabIds.at(0), engines[2].PrefabId);
    EXPECT_EQ(Game::TrainPrefabIds.at(1), engines[4].PrefabId);
    EXPECT_EQ(Game::TrainPrefabIds.at(3), engines[12].PrefabId);
}

TEST_F(LevelStartTest, ALevelOfANewerVersionStillPlaysAndAsksForAnUpdate) {
    StartLevel({.Level = LevelWithStarTimes(3, 2, 1)});
    // A level of the current version gives no notice, so the one seen below comes from the raised
    // version number.
    EXPECT_FALSE(Player::Sees("UpdateRequired"));

    const auto newer = ModelSerializer::Create("Newer", "");
    newer->GeneralModel.Version.SetV(Game::ActualVersion + 1);
    StartLevel({.Level = ShareLevel(WriteModel(*newer))});
    EXPECT_EQ(Game::Model().GeneralModel.LevelName.V(), "Newer");
    EXPECT_TRUE(Player::Sees("UpdateRequired/Card/Leave"));
}

TEST_F(LevelStartTest, AnUnreadableLevelIsReportedAndLeadsBackToWhereItWasChosen) {
    Scenes::Register(SceneNames::LevelSelector, [] {});
    Scenes::Register(SceneNames::MainMenu, [] {});
    // Three bytes are too few for a level. The way back depends on the workshop id: 0 leads to the
    // level selector, 7 to the main menu. Both scenes are registered empty above so that they can
    // be loaded.
    for (const auto& [workshopId, origin] : {std::pair{0u, SceneNames::LevelSelector}, {7u, SceneNames::MainMenu}}) {
        LevelLoader::LoadGame({.WorkshopId = workshopId, .SavedLevel = ShareLevel({1, 2, 3})});
        FinishLoading();
        EXPECT_FALSE(Game::Instantinated());
        Player::Click("LevelFailure/Leave");
        FinishLoading();
        EXPECT_EQ(Scenes::Active().Name(), origin);
    }
}

TEST_F(LevelStartTest, TheSceneLoaderReportsADownloadAndRemembersAFailure) {
    Scenes::Register(
        "Remote", [] {}, 3000);
    SceneLoader& loader = SceneLoader::Instance();
    std::vector<std::int64_t> downloaded;
    int failures = 0;
    const Subscription progress =
        loader.DownloadProgressChangeHandler.Subscribe([&](float) { downloaded.push_back(loader.DownloadedSize); });
    const Subscription error = loader.ErrorHandler.Subscribe([&] { ++failures; });

    // The missing scene goes first: WasFailed must still be true after "Remote" has loaded well,
    // although the error handler ran just once.
    for (const char* scene : {"Missing", "Remote"}) {
        SceneLoader::Load(scene);
        EXPECT_TRUE(loader.IsLoading);
        FinishLoading();
        EXPECT_TRUE(loader.WasFailed);
    }
    EXPECT_EQ(failures, 1);
    // The last progress report stands at half of the 3000 given when the scene was registered.
    EXPECT_EQ(downloaded.back(), 1500);
    EXPECT_EQ(Scenes::Active().Name(), "Remote");
}

}
}
