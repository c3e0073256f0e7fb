// The HUD: build modes, pause and speed, money, the clock with its deadlines, the challenges and the in-game menu.
// It also sets the runtime's time scale from the level's pause and speed.
#pragma once

#include <array>
#include <vector>

#include "game_state/model/BWModel.h"
#include "interface/Captions.h"
#include "model_framework/bindings/BindedComponent.h"
#include "platform/ui/Layout.h"
#include "scene/canvas/Localized.h"

namespace Branwick::inline UI {

class GamepadMenuButtonView;
class SettingsVC;
class Tooltip;

class InterfaceVC final : public TypedBindedComponent<BWModel, GeneralModel> {
public:
    /// In Idle a tap switches a junction.
    enum class InterfaceMode { Idle, Rails, Tunnels, Bridges, Destroying };
    static constexpr std::array Speeds{1, 2, 4};

    struct Deadline {
        Handle<Label> Time;
        Handle<Panel> ProgressBar;
        Handle<SceneObject> IconFailed;
        Handle<UI::Tooltip> Tooltip;
    };
    struct ChallengeSlot {
        Handle<Image> Icon;
        Handle<Panel> Progress;
        Handle<SceneObject> IconFailed, Completed;
        Handle<Localized> Text;
        Handle<UI::Tooltip> Tooltip;
    };
    struct Parts {
        /// What the hide toggle, the Alt keys and the editor hide; and what the end of the level hides.
        std::vector<Handle<SceneObject>> HudPanels, GameInterface;
        Handle<Label> FundsText, TimeLabel;
        /// By mode.
        std::array<Handle<Button>, 5> ModeButtons;
        Handle<Toggle> PauseToggle;
        /// One for each of the speeds; only that of the present one is shown.
        std::array<Handle<SceneObject>, Speeds.size()> SpeedFaces;
        /// For one star, two and three.
        std::array<Deadline, 3> Deadlines;
        std::array<ChallengeSlot, 2> Challenges;
        Handle<SceneObject> MenuScreen, MenuScreenAuthorButton, SettingsParent;
        Handle<Label> MenuScreenLevelName;
        Handle<Localized> MenuScreenAuthor;
        std::vector<Handle<GamepadMenuButtonView>> MenuButtons;
    } Ui;

    InterfaceVC() : TypedBindedComponent("GeneralModel") {}

    /// The player has paused or resumed with the toggle.
    static inline Event<bool> PauseSwitchHandler;

    static InterfaceMode Mode();
    /// Refused while a demolition is marked or a stroke drawn.
    static bool SetMode(InterfaceMode mode);
    /// Puts off the automatic return to Idle.
    static void DelayAutoSwithModeOff();
    static std::string FormatTime(int seconds) { return UI::FormatTime(seconds); }
    static void SetSpeed(int speed);

    /// A mode's button asks for that mode, or for Idle when it is on.
    static void OnModeToggle(InterfaceMode mode) { SetMode(mode == Mode() ? InterfaceMode::Idle : mode); }
    static void OnPauseToggle(bool paused);
    void OnHideShow(bool hidden);

    void OnMenuClick();
    void OnMenuContinueClicl();
    void OnMenuSettingsClick();
    static void OnQuitClick();
    static void OnLevelAuthorClick();

    /// The bar and the tooltip's figures, when the challenge's progress has changed.
    static void UpdateChallengeUI(const ChallengeInfoProperty& challenge, Panel& bar, UI::Tooltip& tooltip);

    void PropertyChanged(GeneralModel& general, BWModel&) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    /// Before the hotkeys, so that the key that opens the menu does not also close it.
    int UpdateOrder() const override { return -5; }

private:
    void OnInterfaceRuntimeChange();
    void ReadSettings();
    void ReturnToIdleWhenUnused();
    void ShowPanels();
    void ShowPace(const GeneralModel& general);
    void ShowClock(const GeneralModel& general);
    void ShowChallenge(size_t slot, const ChallengeInfoProperty& challenge, bool all);
    static void ShowProgress(const ChallengeInfoProperty& challenge, Panel& bar, UI::Tooltip& tooltip);
    void ShowAchieved(size_t slot, const ChallengeInfoProperty& challenge);
    void OpenMenu();
    void FollowMenuKeys();

    std::vector<Subscription> _subscriptions;
    Subscription _settingsClosed;
    Handle<SettingsVC> _settingsInstance;
    std::array<std::optional<bool>, 2> _shownAchieved;
    bool _wasPausedBeforeMenu = false;
    bool _returnToSwitchMode = false;
    bool _awaitingMenuClose = false;
    bool _extActive = true;
    bool _showAll = false;
};

}
