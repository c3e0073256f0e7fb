/*
 * Turns a train's model into a marker and sends the player's orders back as actions. UpdateUI
 * redraws the cargo only on a change or when forced, but works out the buttons on every call. What
 * it leaves behind, _canStop and the active state of the resume and reverse buttons, decides what
 * a gamepad action does later. The click handlers change no button themselves: the marker follows
 * when the model next comes through UpdateUI.
 */
#include "interface/markers/TrainVC.h"

#include "game_state/model/TrainModel.h"
#include "game_state/parameters/GameConfiguration.h"
#include "interface/markers/ResourceIcons.h"
#include "interface/markers/Rewards.h"
#include "scene/level/Game.h"
#include "scene/money/MoneyUtils.h"
#include "scene/settings/TutorialRestrictions.h"
#include "simulation/BWClient.h"
#include "simulation/color_trains/ColorTrainsUpdater.h"
#include "track_input/gamepad/GamepadSelection.h"

namespace Branwick::inline UI {
namespace {

constexpr auto SelectedAmong = GamepadSelection::SelectionMode::Trains;
constexpr float ReversibleBelowSpeed = 0.125f;
constexpr float OutOfReachOpacity = 0.5f;

// One undispatched vagon is enough for false; a train without vagons counts as having left.
bool HasLeftTheStation(const TrainModel& train) {
    for (const VagonModel& vagon : train.Vagons)
        if (!vagon.IsDispatched.V())
            return false;
    return true;
}

}

// Base classes are initialised before members, so the base reads its handles before parts is moved
// from.
TrainVC::TrainVC(Parts parts)
    : SelectableMarker(parts.GamepadSelection, parts.Body->Get<Widget>()), _parts(std::move(parts)) {}

void TrainVC::OnWake() {
    _parts.MarkerButton->Clicked.Subscribe(*this, [this] { OnMarkerButtonClick(); });
    _parts.ResumeButton->Clicked.Subscribe(*this, [this] { OnResumeButtonClick(); });
    _parts.ReverseButton->Clicked.Subscribe(*this, [this] { OnReverseButtonClick(); });
}

void TrainVC::OnEnable() {
    Object().SetParent(Game::GameCanvasVC().TrainsLayer.Get());
    GamepadSelection::RegisterSelectable(SelectedAmong, *this);
    SetSelected(false);
}

void TrainVC::OnDisable() {
    GamepadSelection::UnregisterSelectable(SelectedAmong, *this);
}

void TrainVC::SetTrainId(int trainId) {
    _trainId = trainId;
    HideArrows();
}

void TrainVC::HideArrows() {
    for (const auto& arrow : _parts.Arrows)
        arrow->SetActive(false);
}

void TrainVC::UpdateUI(const TrainModel& train, bool allVagonsInstantinated, bool force) {
    if (force || train.ResourceType.IsChanged() || train.IsSpecial.IsChanged())
        ShowCargo(train);
    ShowButtons(train, allVagonsInstantinated);
    // The body goes once the train is on the station and its first vagon has arrived; with none
    // arrived yet it stays.
    _parts.Body->SetActive(!train.OnStation.V() || train.ArrivedVagons.V() == 0);
}

void TrainVC::ShowCargo(const TrainModel& train) {
    const ResourceType cargo = train.ResourceType.V();
    const bool isColored = ColorTrainsUpdater::IsColoredResource(cargo);
    _parts.ResourceIcon->Object().SetActive(!isColored);
    _parts.ColorIcon->Object().SetActive(isColored);
    (isColored ? _parts.ColorIcon : _parts.ResourceIcon)->Picture = ResourceIcon(cargo);
    _parts.Face->Tint = train.IsSpecial.V() && !isColored ? _parts.SpecialColor : _parts.NormalColor;

    // For cargo that is not coloured the coefficient cancels out in TrainReward: 4 vagons at 500
    // give 2000.
    const int coefficient = isColored ? train.RewardCoefficient.V() : ColorTrainsModel::PlainRewardCoefficient;
    const int reward = TrainReward(train.RewardedVagonsCount.V(), Game::Settings().GetReward(cargo), coefficient);
    _parts.Reward->SetText(MoneyUtils::FormatCurrency(reward, false));
}

void TrainVC::ShowButtons(const TrainModel& train, bool allVagonsInstantinated) {
    // A forced reverse turns every flag here false, so the marker offers no order and dims to
    // half.
    const bool obeys = !train.ForceReverse.V();
    const bool waits = obeys && train.IsStopped.V();
    _parts.ResumeButton->Object().SetActive(waits);
    // Being stopped is not enough to reverse: the speed must also be under 0.125 and every vagon
    // dispatched.
    _parts.ReverseButton->Object().SetActive(waits && train.Speed.V() < ReversibleBelowSpeed &&
                                             HasLeftTheStation(train));

    // Stopping and waiting exclude each other through IsStopped, so the gamepad's main action has
    // one meaning at a time.
    _canStop = obeys && !train.IsStopped.V() && !train.OnStation.V() && allVagonsInstantinated;
    _parts.StopSign->SetActive(_canStop);
    _parts.MarkerButton->SetInteractable(_canStop);
    _parts.MarkerButton->Object().Get<Widget>().Opacity = _canStop || waits ? 1 : OutOfReachOpacity;
}

void TrainVC::Send(ControlTrainActionType order) const {
    Game::ActionSender().SendAction(ControlTrainAction{.Type = order, .TrainId = _trainId, .ByUser = true});
}

void TrainVC::OnMarkerButtonClick() {
    // The gamepad and other callers can come here without the button, so its interactable state
    // alone would not hold them back.
    if (!_canStop || TutorialRestrictions::Forbids(Restrictes::CantStopTrain))
        return;
    Send(ControlTrainActionType::Stop);
    ClickPauseHandler.Raise();
}

void TrainVC::OnResumeButtonClick() {
    if (TutorialRestrictions::Forbids(Restrictes::CantResumeTrain))
        return;
    Send(ControlTrainActionType::Resume);
    ClickResumeHandler.Raise();
}

void TrainVC::OnReverseButtonClick() {
    if (!TutorialRestrictions::Forbids(Restrictes::CantReversTrain))
        Send(ControlTrainActionType::Reverse);
}

void TrainVC::OnGamepadAction(bool alternative) {
    if (alternative) {
        if (CanReverse())
            OnReverseButtonClick();
    } else if (_canStop) {
        OnMarkerButtonClick();
    } else if (CanResume()) {
        OnResumeButtonClick();
    }
}

}
