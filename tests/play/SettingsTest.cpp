/*
 * Opens the settings screen on a bare canvas or from a running level, works its rows with the
 * mouse, keys or a gamepad, and checks both the immediate effect and what is stored. The fixture
 * opens the screen for each test and gives it back to the pool when it closes, so a test can close
 * and reopen it to see what was kept. Where a value must come from storage, the preferences are
 * closed first, and for hotkeys the input caches are cleared as well. Tests that make saving fail
 * put a folder in the file's place and remove it again before they wait for the retry.
 */
#include "front_end/FrontEndTexts.h"
#include "front_end/store/UnsavedProgress.h"
#include "interface/settings/SettingsItemVC.h"
#include "interface/settings/SettingsVC.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Preferences.h"
#include "scene/level/Game.h"
#include "scene/loading/SceneNames.h"
#include "scene/persistence/HighScores.h"
#include "scene/persistence/PersistentData.h"
#include "scene/persistence/SavedData.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/settings/Hotkey.h"
#include "scene/settings/InputManager.h"
#include "support/Player.h"
#include "support/Screenshots.h"
#include "support/app/GameTest.h"
#include "support/app/Levels.h"
#include "utility/scene/Pool.h"

namespace Branwick {
namespace {

using Player::Click, Player::Tap, Player::TextOf;

class SettingsTest : public GameTest {
protected:
    SettingsTest() { Open(); }

    // Also called by tests after a Close, to see what a fresh screen reads. Assigning Closing
    // drops the subscription to the previous screen, which is already back in the pool.
    void Open() {
        Settings = SettingsVC::Open(Host.Object());
        // The screen only announces that it closes; its owner has to release it, and here that is
        // the fixture.
        Closing = Settings->OnClose.Subscribe([this] { Pool::Destroy(*Settings); });
        Step(2);
    }

    static bool IsOn(std::string_view name) { return Player::GetWidget(name).Get<Toggle>().IsOn(); }

    // The order matters: members are destroyed from the last to the first, so the subscription
    // ends before the canvas that holds the screen goes.
    Layout Host = Layout::NewCanvas("Host");
    Handle<SettingsVC> Settings;
    Subscription Closing;
};

TEST_F(SettingsTest, OptionsTakeEffectAtOnceAndAreShownAgain) {
    int changes = 0;
    const Subscription listener = SettingsVC::OnSettingsChange.Subscribe([&] { ++changes; });
    // The open screen holds back the game's hotkeys, so a key pressed for a binding does not also
    // act on the level; closing it lifts that.
    EXPECT_TRUE(Hotkey::Suspend());
    EXPECT_TRUE(IsOn("CameraMove"));
    EXPECT_EQ(Player::CutLabels(), std::vector<std::string>{});
    SaveScreenshot("settings");

    Click("Music");
    Click("CameraMove");
    Click("StartPaused");
    Player::Choose("ScreenSize", 2);
    Player::Choose("Language", 1);
    // One notification for each of the five changes, none for opening the screen.
    EXPECT_EQ(changes, 5);
    EXPECT_LT(Mixer::Level(MixerGroup::Music), Mixer::Level(MixerGroup::Sound));
    EXPECT_EQ(SettingsVC::ScreenSizeType, 2);
    EXPECT_EQ(TextOf("Settings/Title"), "设置");

    Click("Close");
    EXPECT_FALSE(Hotkey::Suspend());
    Preferences::Close();
    // The click lands in the middle of the slider, hence half the volume; the tolerance allows for
    // whole pixels.
    EXPECT_NEAR(Preferences::GetFloat("Options:Music"), 0.5f, 0.01f);
    EXPECT_EQ(PersistentData::GetInt("Options:StartPaused", 0), 1);
    // Written while no screen is open, so the new one can only know it by reading the stored
    // value.
    PersistentData::SetInt("Options:InvertZoom", 1);
    Open();
    EXPECT_FALSE(IsOn("CameraMove"));
    EXPECT_TRUE(IsOn("InvertZoom"));
}

TEST_F(SettingsTest, AKeyMovesToItsNewHotkeyAndStaysThere) {
    Click("HotkeyBridge/Secondary");
    // R was the primary key of Rails. A key serves one hotkey at a time, so binding it here leaves
    // Rails with none.
    Tap(KeyCode::R);
    EXPECT_EQ(TextOf("HotkeyBridge/Secondary"), "R");
    EXPECT_EQ(TextOf("HotkeyRails/Primary"), "None");

    Click("HotkeyBridge/Secondary");
    // A second click moves the waiting from one button to the other. Escape then clears the
    // schedule's key, and Bridge keeps its R.
    Click("HotkeySchedule/Primary");
    Tap(KeyCode::Escape);
    EXPECT_EQ(TextOf("HotkeySchedule/Primary"), "None");

    Click("HotkeyPause/Primary");
    // Closing while a button waits for a key must end the wait, or the P pressed below would be
    // bound to Pause.
    Click("Close");
    Open();
    Tap(KeyCode::P);
    EXPECT_EQ(TextOf("HotkeyPause/Primary"), "Space");

    Preferences::Close();
    InputManager::ClearCaches();
    // Defaults may fill only what was never set. Rails was emptied on purpose, so it stays None
    // although R is its default.
    SettingsVC::SetDefaultHotkeys();
    EXPECT_EQ(InputManager::GetKeyCode("Bridge", KeyCode::Alpha3, true), KeyCode::R);
    EXPECT_EQ(InputManager::GetKeyCode("Rails", KeyCode::R, false), KeyCode::None);
}

// A folder that takes nothing: the file's place is held by a folder, which a rename cannot replace.
TEST_F(SettingsTest, ASaveThatFailsIsToldOnceAndTriedAgainUntilItHolds) {
    const auto file = Folders::Data() / "preferences.json";
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in the way");

    Click("Music");
    EXPECT_EQ(TextOf("Toast"), FrontEndTexts::ProgressNotSaved);
    SaveScreenshot("settings_unsaved");
    // The first toast has to be gone, so that one seen after the next failed save could only be a
    // new one.
    StepSeconds(4);
    Click("StartPaused");
    Step(2);
    EXPECT_FALSE(Player::Sees("Toast"));
    EXPECT_TRUE(Preferences::IsFailing());

    std::filesystem::remove_all(file);
    StepSeconds(UnsavedProgress::RetryPeriod + 1);
    EXPECT_FALSE(Preferences::IsFailing());
    // StartPaused was changed while nothing could be written, so the retry must save the current
    // values, not those of the first attempt.
    EXPECT_NE(Files::ReadText(file).find("StartPaused"), std::string::npos);
}

TEST_F(SettingsTest, AConfirmedResetErasesProgressButNoOption) {
    // The reset ends in the main menu; an empty scene is enough for it to load.
    Scenes::Register(SceneNames::MainMenu, [] {});
    SavedData progress = SavedData::Load();
    progress.SetStarsAmount("s5", 10, 3, true, true);
    progress.Commit();
    const std::vector<std::string> erased{"s5/10", "s5/10F", "dlc1s2/0R", "EnginePrefab5", "Tutorial:Slope"};
    for (const std::string& key : erased)
        PersistentData::SetInt(key, 7);
    Click("StartPaused");

    Click("ResetProgress");
    SaveScreenshot("settings_reset");
    // Opening the question and cancelling it must leave the five stars, three for time and two for
    // challenges, untouched.
    Click("CancelReset");
    EXPECT_EQ(SavedData::Load().GetTotalStarsCount("s5", 10), 5);

    Click("ResetProgress");
    Click("ConfirmReset");
    FinishLoading();
    EXPECT_TRUE(Scenes::FindLoaded(SceneNames::MainMenu));
    EXPECT_EQ(SavedData::Load().GetTotalStarsCount("s5", 10), -1);
    for (const std::string& key : erased)
        EXPECT_EQ(PersistentData::GetInt(key, 0), 0) << key;
    EXPECT_EQ(PersistentData::GetInt("Options:StartPaused", 0), 1);
}

TEST_F(SettingsTest, AGamepadWalksTheRowsRoundAndWorksThem) {
    // The screen reads the gamepad only when its host asks it to, so this component asks once a
    // frame.
    struct Pad final : Component {
        void OnUpdate() override { Object().Get<SettingsVC>().NavigateWithGamepad(); }
    };
    Settings->Object().Add<Pad>();

    Tap(KeyCode::PadLeft);
    // One press takes a step of 0.05 off the full volume of the first row.
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Options:Sound"), 0.95f);
    // Up from the first row wraps round to the last, the reset. Confirming it brings up the
    // question with Cancel selected, so a hasty second press erases nothing.
    Tap(KeyCode::PadUp);
    Tap(KeyCode::PadA);
    EXPECT_TRUE(Player::GetWidget("CancelReset").Get<SettingsItemVC>().Selected());
    Tap(KeyCode::PadUp);
    Tap(KeyCode::PadA);
    EXPECT_TRUE(IsOn("GamepadSupport"));
    Tap(KeyCode::PadB);
    EXPECT_FALSE(Player::Sees("Settings"));
}

TEST_F(SettingsTest, AKeyReboundInTheGameMenuWorksAfterARestart) {
    Click("Close");
    StartLevel({.Level = SampleLevel()});
    Click("MenuButton");
    Click("GameMenu/Settings");
    Click("HotkeyRails/Secondary");
    // While a button waits, Escape clears its key instead of closing the screen, which the next
    // click still needs.
    Tap(KeyCode::Escape);
    Click("HotkeyRails/Primary");
    Tap(KeyCode::G);
    Screen::Resize(1920, 1080);
    Step(2);
    SaveScreenshot("settings_in_game");
    Click("Settings/Close");

    Preferences::Close();
    // With the caches gone, the restarted level has to take its keys from the saved preferences.
    InputManager::ClearCaches();
    StartLevel({.Level = SampleLevel()});
    Tap(KeyCode::R);
    EXPECT_FALSE(Game::Runtime().InterfaceRuntime.IsBuildingRails);
    Tap(KeyCode::G);
    EXPECT_TRUE(Game::Runtime().InterfaceRuntime.IsBuildingRails);
}

}
}
