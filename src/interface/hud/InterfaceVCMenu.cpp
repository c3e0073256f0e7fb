// The in-game menu.
#include "game_state/actions/ChangeGameStatusAction.h"
#include "interface/gamepad/GamepadMenuButtonView.h"
#include "interface/hud/InterfaceVC.h"
#include "interface/results/VictoryScreenVC.h"
#include "interface/settings/SettingsVC.h"
#include "platform/input/Gamepad.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/settings/Hotkey.h"
#include "scene/settings/InputManager.h"
#include "scene/vendors/Vendors.h"
#include "simulation/BWClient.h"
#include "track_input/demolition/LevelObjectController.h"
#include "track_input/painter/RailsController.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline UI {
namespace {

// Opens and closes the in-game menu and holds the level paused meanwhile. OnMenuClick decides what
// a press means: return to the editor from a trial run, close the open menu, drop a stroke being
// drawn, or open the menu. OpenMenu notes whether the level was paused, and OnMenuContinueClicl
// puts that state back. Closing the settings comes back through OnMenuClick, so the menu reappears
// with the noted state intact.
void PauseForMenu(bool paused) {
    Game::ActionSender().SendAction(ChangeGameStatusAction{.IsPaused = paused, .SuppressTriggerEvent = true});
}

}

void InterfaceVC::OnMenuClick() {
    _awaitingMenuClose = false;
    const GameRunParameters& run = LevelLoader::CurrentParameters();
    // Reloading while editing would lose the edits.
    if (LevelLoader::IsEditing())
        return;
    // A level being tried out from the editor has no menu; the press loads the editor again with
    // the saved level.
    if (run.IsEditor)
        return LevelLoader::LoadGame({.IsEditor = true, .SavedLevel = run.SavedLevel});
    if (Ui.MenuScreen->IsActiveSelf())
        return OnMenuContinueClicl();

    if (Mode() == InterfaceMode::Destroying && LevelObjectController::DestroyCount() > 0)
        LevelObjectController::ForceCancelDestroy();
    // The first press during a stroke just cancels it, and the next one opens the menu. With the
    // settings open this is their closing, which must lead back to the menu.
    if (RailsController::Instance().CanCancel() && !_settingsInstance)
        RailsController::Instance().CancelPainting(false);
    else
        OpenMenu();
}

void InterfaceVC::OpenMenu() {
    const GameRunParameters& run = LevelLoader::CurrentParameters();
    const GeneralModel& general = Game::Model().GeneralModel;
    // On the way back from the settings the level is paused by the menu itself. Reading the state
    // then would leave the level paused after the menu closes.
    if (!_settingsInstance)
        _wasPausedBeforeMenu = general.IsPaused.V();
    // Unsubscribed before the release, so that the released settings cannot call back into this
    // menu.
    _settingsClosed.Reset();
    Pool::Release(_settingsInstance);

    Ui.MenuScreen->SetActive(true);
    Hotkey::SetSuspend(true);
    Ui.MenuScreenLevelName->SetText(run.WorkshopId != 0 ? general.Title.V() : run.Name);
    Ui.MenuScreenAuthor->SetParameters({run.Name});
    Ui.MenuScreenAuthorButton->SetActive(run.WorkshopId != 0);
    for (size_t i = 0; i < Ui.MenuButtons.size(); ++i)
        Ui.MenuButtons[i]->Selected = i == 0;
    PauseForMenu(true);
}

void InterfaceVC::OnMenuContinueClicl() {
    _awaitingMenuClose = false;
    Ui.MenuScreen->SetActive(false);
    Hotkey::SetSuspend(false);
    // A level the player had paused before opening the menu stays paused.
    PauseForMenu(_wasPausedBeforeMenu);
}

void InterfaceVC::OnMenuSettingsClick() {
    _settingsInstance = SettingsVC::Open(*Ui.SettingsParent);
    _settingsClosed = _settingsInstance->OnClose.Subscribe([this] { OnMenuClick(); });
    // Hides the screen alone: the pause and the hotkeys' suspension stay on, and OnUpdate stops
    // following the menu keys until OpenMenu shows it again.
    Ui.MenuScreen->SetActive(false);
}

void InterfaceVC::OnQuitClick() {
    VictoryScreenVC::DoQuit(LevelLoader::CurrentParameters().WorkshopId);
}

void InterfaceVC::OnLevelAuthorClick() {
    Vendors::Workshop().ShowObjectsListInBrowserByAuthor(Game::Model().GeneralModel.AuthorSteamId.V());
}

// The menu closes a frame late, when the key's release is over and cannot open it again.
void InterfaceVC::FollowMenuKeys() {
    // Cancel acts at once. A key released in one update sets the flag in the last branch, and the
    // next update takes the middle one and closes the menu.
    if (Gamepad::WentDown("Cancel"))
        OnMenuClick();
    else if (_awaitingMenuClose)
        OnMenuContinueClicl();
    else
        _awaitingMenuClose = InputManager::GetKeyUp("Menu", KeyCode::Escape, KeyCode::Escape);
}

}
