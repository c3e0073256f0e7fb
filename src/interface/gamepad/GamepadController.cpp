/*
 * Turns named gamepad actions into the same calls and game actions that the HUD and the depot use.
 * OnUpdate handles the menu first, stops there if the hotkeys are suspended, and otherwise goes
 * through tools, held selections, depot, highlight and speed in turn. Selection state lives in the
 * GamepadSelection base, so a mode begun early in a frame is already seen by UpdateSelection.
 * PressTimer tells long presses from short ones and needs reading every frame while a press lasts.
 */
#include "interface/gamepad/GamepadController.h"

#include <utility>

#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/SetNextTrainAction.h"
#include "game_state/rules/TrainModelUtils.h"
#include "interface/depot/DepotTrainVC.h"
#include "interface/depot/DepotVC.h"
#include "interface/hud/ColorTrainsBarVC.h"
#include "interface/hud/InterfaceVC.h"
#include "interface/tooltips/Tooltip.h"
#include "interface/tooltips/TooltipVC.h"
#include "platform/core/Clock.h"
#include "platform/input/Gamepad.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"
#include "scene/settings/Hotkey.h"
#include "simulation/BWClient.h"

namespace Branwick::inline UI {
namespace {

using InterfaceMode = InterfaceVC::InterfaceMode;
using SelectionMode = GamepadSelection::SelectionMode;

constexpr float StickThreshold = 0.75f;
constexpr float StepInterval = 0.15f;
constexpr float TopSpeed = 4;

void ToggleTool(std::string_view action, InterfaceMode tool, SelectionMode selection) {
    if (!Gamepad::WentDown(action))
        return;
    // A second press of the same tool's action puts it away, while a press for another tool
    // switches straight over.
    if (InterfaceVC::Mode() == tool) {
        InterfaceVC::SetMode(InterfaceMode::Idle);
        GamepadSelection::EndSelectionMode();
    } else {
        InterfaceVC::SetMode(tool);
        GamepadSelection::BeginSelectionMode(selection);
    }
}

void ToggleTools() {
    const GeneralModel& general = Game::Model().GeneralModel;
    ToggleTool("RailsMode", InterfaceMode::Rails, SelectionMode::RailStartPoint);
    ToggleTool("DemolitionMode", InterfaceMode::Destroying, SelectionMode::Destroying);
    if (!general.BridgesProhibited.V())
        ToggleTool("BridgesMode", InterfaceMode::Bridges, SelectionMode::Bridges);
    if (!general.TunnelsProhibited.V())
        ToggleTool("TunnelsMode", InterfaceMode::Tunnels, SelectionMode::Tunnels);
}

void SelectWhileHeld(std::string_view action, SelectionMode selection) {
    // Selection begins only if SetMode accepts the change to Idle.
    if (Gamepad::WentDown(action) && InterfaceVC::SetMode(InterfaceMode::Idle))
        GamepadSelection::BeginSelectionMode(selection);
    // The mode is compared so that a late release does not end a selection that another action has
    // begun meanwhile.
    if (Gamepad::WentUp(action) && GamepadSelection::Mode() == selection)
        GamepadSelection::EndSelectionMode();
}

void ChooseNextTrain() {
    const TrainsModel& trains = Game::Model().TrainsModel;
    if (const int id = TrainModelUtils::NextTrainId(trains, trains.NextTrain.V(), true); id != -1)
        Game::ActionSender().SendAction(SetNextTrainAction{.TrainId = id});
}

void RepairOrUpgradeNextTrain() {
    DepotTrainVC* card = DepotTrainVC::Find(Game::Model().TrainsModel.NextTrain.V());
    // Repair goes before upgrade. The card's own buttons tell which of the two is on offer.
    if (card && card->Ui.RepairButton->IsActiveSelf())
        card->OnRepairButtonClick();
    else if (card && card->Ui.UpgradeButton->IsActiveSelf())
        card->OnUpgradeButtonClick();
}

void SetSpeed(float speed) {
    if (Game::Model().GeneralModel.Speed.V() != speed)
        Game::ActionSender().SendAction(ChangeGameStatusAction{.Speed = speed});
}

}

// A press at 10.0 s and released at 10.4 gives Short on release. One still held at 11.0 gives Long
// there and then, and clearing _downTime makes its later release give None.
GamepadController::Press GamepadController::PressTimer::Read(std::string_view action) {
    if (Gamepad::WentDown(action))
        _downTime = Clock::RealTime();
    if (!_downTime)
        return Press::None;

    const bool isLong = Clock::RealTime() - *_downTime >= LongPressTime;
    const bool isHeld = Gamepad::IsHeld(action);
    if (isHeld && !isLong)
        return Press::None;
    _downTime.reset();
    if (isHeld)
        return Press::Long;
    // A release that went by while nobody called Read, as during a suspension, has no WentUp left
    // and is dropped.
    return !isLong && Gamepad::WentUp(action) ? Press::Short : Press::None;
}

void GamepadController::OnUpdate() {
    // Stands before the suspension check, so that the action still reaches OnMenuClick while
    // hotkeys are suspended.
    if (Gamepad::WentDown("Menu"))
        Game::GameCanvasVC().InterfaceVC->OnMenuClick();
    if (Hotkey::Suspend())
        return;

    ToggleTools();
    if (Gamepad::WentDown("ChooseTrain"))
        ChooseNextTrain();
    SelectWhileHeld("StationsMode", SelectionMode::Stations);
    SelectWhileHeld("TrainsMode", SelectionMode::Trains);
    SelectWhileHeld("JunctionsMode", SelectionMode::Junctions);

    if (const Press press = _upgradeRepair.Read("UpgradeRepair"); press == Press::Long)
        DepotVC::OnAddTrainButtonClick();
    else if (press == Press::Short)
        RepairOrUpgradeNextTrain();

    if (Mode() != SelectionMode::None)
        UpdateSelection();

    // The press acts at once and holding it adds to that: from speed 1 it goes to 2, then to
    // TopSpeed after LongPressTime. From any speed but 1 the press first returns to 1.
    if (Gamepad::WentDown("SpeedUp"))
        SetSpeed(Game::Model().GeneralModel.Speed.V() == 1 ? 2 : 1);
    if (_speedUp.Read("SpeedUp") == Press::Long)
        SetSpeed(TopSpeed);
    if (_scheduleTrain.Read("ScheduleTrain") == Press::Long)
        ColorTrainsBarVC::ScheduleTrain();
    if (Gamepad::WentDown("LevelInfo"))
        ToggleLevelInfo();
}

void GamepadController::UpdateSelection() {
    if (Gamepad::WentDown("Confirm"))
        Act(false);
    if (Gamepad::WentDown("Cancel"))
        Act(true);

    const Vec2 stick = Gamepad::Axes("Horizontal", "Vertical");
    // Squared lengths save a root: a stick at (0.6, 0.6) gives 0.72, above 0.5625, and so counts
    // as pushed. Letting go clears the time, so the next push steps at once, while a held stick
    // repeats only after StepInterval.
    if (glm::dot(stick, stick) <= StickThreshold * StickThreshold) {
        _lastHitTime.reset();
    } else if (!_lastHitTime || Clock::RealTime() - *_lastHitTime > StepInterval) {
        _lastHitTime = Clock::RealTime();
        Step(stick);
    }
}

void GamepadController::ToggleLevelInfo() {
    if (!_tooltips.empty()) {
        // The exchange empties the member before the views are destroyed, so the next press finds
        // none and builds them anew.
        for (const Handle<TooltipVC>& view : std::exchange(_tooltips, {})) {
            view->Hide(nullptr, true);
            view->Object().Destroy();
        }
        return;
    }
    const GameCanvasVC& canvas = Game::GameCanvasVC();
    for (const Handle<Tooltip>& tooltip : canvas.LevelInfoTooltips) {
        // Each tooltip gets a view of its own beside the canvas's shared one, so that all of them
        // can show together.
        TooltipVC& view = TooltipVC::Build(Layout(*canvas.TooltipVC->Object().Parent()));
        _tooltips.emplace_back(view);
        tooltip->ShowTooltip(view, true);
    }
}

}
