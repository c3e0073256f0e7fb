/*
 * Shows either the classic mode buttons or the gamepad's cross, and makes the cross follow the
 * classic buttons. Apply settles which panel and columns are visible, on enabling, on a change of
 * pad and whenever OnUpdate finds the bridge or tunnel out of step.
 */
#include "interface/gamepad/GamepadModeSelectorVC.h"

#include "track_input/gamepad/GamepadInfo.h"
#include "track_input/gamepad/GamepadSelection.h"

namespace Branwick::inline UI {
namespace {

bool IsShown(const Handle<Button>& button) {
    // Only the button's own flag is asked, because the classic panel around it is inactive while
    // the cross shows.
    return button->Object().IsActiveSelf();
}

}

void GamepadModeSelectorVC::OnWake() {
    GamepadInfo::AvailabilityChanged().Subscribe(*this, [this](GamepadModel model) { Apply(model); });
}

void GamepadModeSelectorVC::OnEnable() {
    Apply(GamepadInfo::GamepadModel());
}

void GamepadModeSelectorVC::Apply(GamepadModel model) {
    _model = model;
    Ui.Panel->SetActive(model != GamepadModel::N_A);
    Ui.ClassicsPanel->SetActive(model == GamepadModel::N_A);

    const bool bridge = IsShown(Ui.Classics.Bridge);
    const bool tunnel = IsShown(Ui.Classics.Tunnel);
    Ui.Pad.Bridge->Object().SetActive(bridge);
    Ui.Pad.Tunnel->Object().SetActive(tunnel);
    for (size_t i = 0; i < Ui.Fillers.size(); ++i)
        Ui.Fillers[i]->SetActive(i < 2 ? bridge : tunnel);
    // Each bool counts as 0 or 1, so a bridge without a tunnel gives two columns.
    SetColumns(1 + bridge + tunnel);
}

void GamepadModeSelectorVC::OnUpdate() {
    if (IsShown(Ui.Pad.Bridge) != IsShown(Ui.Classics.Bridge) || IsShown(Ui.Pad.Tunnel) != IsShown(Ui.Classics.Tunnel))
        Apply(_model);
    for (const auto tool : {&Tools::Rails, &Tools::Bridge, &Tools::Tunnel, &Tools::Destroy})
        (Ui.Pad.*tool)->SetInteractable((Ui.Classics.*tool)->IsInteractable());

    using enum GamepadSelection::SelectionMode;
    // A selection's button is disabled while that selection is running.
    Ui.Trains->SetInteractable(GamepadSelection::Mode() != Trains);
    Ui.Stations->SetInteractable(GamepadSelection::Mode() != Stations);
    Ui.Junctions->SetInteractable(GamepadSelection::Mode() != Junctions);
}

void GamepadSpeedSelectorVC::OnUpdate() {
    for (const Handle<SceneObject>& indicator : Indicators)
        indicator->SetActive(false);
}

}
