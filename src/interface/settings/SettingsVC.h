// The settings screen of the main menu and of the in-game menu: volumes, options, key bindings and the progress reset.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/input/KeyCode.h"
#include "scene/settings/SettingsState.h"
#include "utility/text/EnumNames.h"

namespace Branwick {
class Dropdown;
class Slider;
class Toggle;
}

namespace Branwick::inline UI {

class SettingsItemVC;

// clang-format off
BRANWICK_ENUM(HotkeyName,
    Junctions, Rails, Bridge, Tunnel, Destroy, SpeedX1, SpeedX2, SpeedX4, Pause, ZoomIn, ZoomOut, NextTrain,
    Up, Down, Left, Right, Schedule)
// clang-format on

class SettingsVC final : public Component, public SettingsState {
public:
    /// A pooled copy that covers the parent widget. Whoever opens it gives it back to the pool on OnClose.
    static SettingsVC& Open(SceneObject& parent);
    Event<> OnClose;

    /// Stores the usual keys wherever nothing is stored yet.
    static void SetDefaultHotkeys();
    static void SetDefaultHotkey(HotkeyName key, KeyCode primary, KeyCode alternative);
    /// Takes the key away from every hotkey that has it.
    static void Unbind(KeyCode key);
    static void TriggerEvent() { OnSettingsChange.Raise(); }

    /// The flags of the persistent data that the screen switches.
    static constexpr std::string_view StartPausedKey = "Options:StartPaused", PauseOnBuildKey = "Options:PauseOnBuild",
                                      ReturnToSwitchModeKey = "Options:ReturnToSwitchMode",
                                      InvertZoomKey = "Options:InvertZoom", CameraMoveKey = "Options:CameraMove",
                                      GamepadSupportKey = "Options:GamepadSupport";

    /// A switch for one of those flags, and the handler of its changes.
    struct FlagOption {
        Handle<Toggle> Switch;
        std::string_view Key;
        bool Default = false;
        void (*Changed)(bool on) = nullptr;
    };

    struct Parts {
        Handle<Dropdown> LanguageDropdown, ScreenSize;
        Handle<Slider> SoundSlider, MusicSlider, ScrollSpeedSlider;
        std::vector<FlagOption> Flags;
        Handle<SceneObject> ResetProgressButton, ResetWarning, ConfirmResetButton, CancelResetButton, CloseButton;
        /// In the order in which a gamepad walks them.
        std::vector<Handle<SettingsItemVC>> SettingsItems;
    };

    explicit SettingsVC(Parts parts) : _parts(std::move(parts)) {}

    // What each widget does when the player changes it.
    static void OnLanguageChange(int language);
    static void OnSoundChange(float volume);
    static void OnMusicChange(float volume);
    static void OnScreenSizeChange(int type);
    static void OnStartPausedChange(bool on);
    static void OnPauseOnBuildChange(bool on);
    static void OnReturnToSwitchModeChange(bool on);
    static void OnInvertZoomChange(bool on);
    static void OnCameraMoveChange(bool on);
    static void OnGamepadSupportChange(bool on);
    static void OnScrollSpeedChange(float speed);
    void OnResetProgressButtonClick();
    void OnCancelResetButtonClick();

    void OnCLoseButtonClick();
    /// One frame of steering the rows with a gamepad.
    void NavigateWithGamepad();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    void ConnectOptions();
    void ShowStoredOptions();
    void AskToConfirmReset(bool asking);
    static void OnConfirmResetButtonClick();
    int SelectNext(int index, int step);

    Parts _parts;
    int _gamepadDownIndex = -1;
};

}
