// The build modes, and the highlights that go with each.
#include "game_state/GameCaches.h"
#include "game_state/actions/ChangeGameStatusAction.h"
#include "interface/hud/BridgeSelectable.h"
#include "interface/hud/InterfaceVC.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "scene/level/Game.h"
#include "scene/persistence/PersistentData.h"
#include "scene/runtime/GameRuntime.h"
#include "simulation/BWClient.h"
#include "track_input/demolition/LevelObjectController.h"
#include "track_input/gamepad/GamepadInfo.h"
#include "track_input/gamepad/GamepadSelection.h"
#include "track_input/painter/RailsPainter.h"

namespace Branwick::inline UI {
namespace {

using InterfaceMode = InterfaceVC::InterfaceMode;

// Switches between the build modes and shows the highlights that belong to each. SetMode checks
// that a change is allowed, then Enter writes the flags of InterfaceRuntime and notifies; the
// subscribed OnInterfaceRuntimeChange updates buttons and grid. Mode reads the same flags back, so
// they are the one record of the mode. ReturnToIdleWhenUnused runs on each update and leaves Rails
// or Destroying once the countdown in the shared state is over.
constexpr float ReturnDelay = 5;

struct State {
    float SecondsUntilReturn = 0;
    // Whether the level was paused when building began from Idle.
    bool WasPaused = false;
} state;

const ResetOnShutdown reset{[] { state = {}; }};

void Enter(InterfaceMode mode) {
    InterfaceRuntime& runtime = Game::Runtime().InterfaceRuntime;
    runtime.IsDestroying = mode == InterfaceMode::Destroying;
    runtime.IsBuildingBridge = mode == InterfaceMode::Bridges;
    runtime.IsBuildingTunnel = mode == InterfaceMode::Tunnels;
    runtime.IsBuildingRails = mode == InterfaceMode::Rails;
    // Notified once, after all four flags are written, so that no listener sees two modes on at a
    // time. Idle is all four off.
    runtime.NotifyChanged();
}

void PauseForBuilding(bool paused) {
    if (PersistentData::GetInt("Options:PauseOnBuild", 0) == 1)
        Game::ActionSender().SendAction(ChangeGameStatusAction{.IsPaused = paused});
}

void HighlightSpanStarts(bool tunnels) {
    const auto selection =
        tunnels ? GamepadSelection::SelectionMode::Tunnels : GamepadSelection::SelectionMode::Bridges;
    RailsRuntime& rails = Game::Runtime().RailsRuntime;
    RailsRuntime::ClearHighlights(true);
    GamepadSelection::ClearSelectables(selection);
    for (const int cell : tunnels ? GameCaches::TunnelStartCellIndices : GameCaches::BridgeStartCellIndices) {
        // A start cell that already has its bridge or tunnel is not offered again.
        if (GameCaches::PlacedBridgeOrTunnelStartCellIndices.contains(cell))
            continue;
        rails.CellHilights.at(cell) = CellHilight::CanBuildRails;
        if (GamepadInfo::IsAlive())
            GamepadSelection::RegisterSelectable(selection, std::make_shared<BridgeSelectable>(cell, tunnels));
    }
    rails.NotifyChanged();
}

}

InterfaceMode InterfaceVC::Mode() {
    const InterfaceRuntime& runtime = Game::Runtime().InterfaceRuntime;
    if (runtime.IsBuildingSpan())
        return runtime.IsBuildingBridge ? InterfaceMode::Bridges : InterfaceMode::Tunnels;
    if (runtime.IsDestroying)
        return InterfaceMode::Destroying;
    return runtime.IsBuildingRails ? InterfaceMode::Rails : InterfaceMode::Idle;
}

bool InterfaceVC::SetMode(InterfaceMode mode) {
    // A stroke of a single cell does not block the change; from the second on it does.
    if (LevelObjectController::DestroyCount() > 0 || RailsPainter::GetPainter(false).Count() > 1)
        return false;
    // Read before Enter, which overwrites the flags that Mode looks at.
    const bool wasIdle = Mode() == InterfaceMode::Idle;
    Enter(mode);

    const bool isPaused = Game::Model().GeneralModel.IsPaused.V();
    if (mode == InterfaceMode::Idle) {
        // Without a build mode to come back from, there is no pause of ours to lift.
        if (!wasIdle)
            PauseForBuilding(state.WasPaused && isPaused);
        return true;
    }
    DelayAutoSwithModeOff();
    if (wasIdle) {
        // Noted just when coming from Idle. Going from Rails to Bridges would otherwise record the
        // pause made for building as the player's own.
        state.WasPaused = isPaused;
        PauseForBuilding(true);
    }
    return true;
}

void InterfaceVC::DelayAutoSwithModeOff() {
    state.SecondsUntilReturn = ReturnDelay;
}

void InterfaceVC::OnInterfaceRuntimeChange() {
    const InterfaceMode mode = Mode();
    for (size_t i = 0; i < Ui.ModeButtons.size(); ++i)
        ShowChosen(*Ui.ModeButtons[i], static_cast<InterfaceMode>(i) == mode, ButtonKind::Flat);

    switch (mode) {
        case InterfaceMode::Idle: return RailsRuntime::ClearHighlights(false);
        case InterfaceMode::Destroying: return RailsRuntime::ShowDestroyGrid();
        case InterfaceMode::Bridges:
        case InterfaceMode::Tunnels: return HighlightSpanStarts(mode == InterfaceMode::Tunnels);
        // Any notified change while in Rails starts the countdown over.
        case InterfaceMode::Rails: RailsRuntime::ShowBuildingGrid(false); return DelayAutoSwithModeOff();
    }
}

void InterfaceVC::ReturnToIdleWhenUnused() {
    if (state.SecondsUntilReturn > 0) {
        // The countdown stands still while the level is paused, but otherwise uses real time, so
        // at speed 4 it still takes 5 seconds.
        if (Clock::Delta() > 0)
            state.SecondsUntilReturn -= Clock::RealDelta();
        return;
    }
    // Bridges and Tunnels stay on until the mode is changed by other means.
    const bool mayReturn = Mode() == InterfaceMode::Destroying || Mode() == InterfaceMode::Rails;
    if (_returnToSwitchMode && !GamepadInfo::IsAlive() && mayReturn && RailsPainter::GetPainter(false).Count() == 0)
        Enter(InterfaceMode::Idle);
}

}
