/*
 * Keeps the marker over a colour station in step with the model and turns a press into a request
 * to send the waiting train. UpdateUI takes in the colour, the waiting resource, the alert and
 * whether a train may leave. OnUpdate works from that state to repeat the alarm and redraw the
 * reward. SetLevelObject has to come first, because the alert and the dispatch action both use the
 * id that it stores.
 */
#include "interface/markers/ColorStationVC.h"

#include "game_state/actions/DispatchTrainAction.h"
#include "game_state/actions/SynchronizeObjectParametersAction.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/TrainModelUtils.h"
#include "interface/markers/ResourceIcons.h"
#include "interface/markers/Rewards.h"
#include "interface/tooltips/Tooltip.h"
#include "platform/core/Clock.h"
#include "platform/input/Pointer.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/money/MoneyUtils.h"
#include "scene/objects/LevelObject.h"
#include "scene/objects/ProductionObject.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWClient.h"
#include "simulation/color_trains/ColorTrainsUpdater.h"
#include "track_input/gamepad/GamepadSelection.h"

namespace Branwick::inline UI {
namespace {

constexpr auto SelectedAmong = GamepadSelection::SelectionMode::Stations;
constexpr int RewardPerVagon = 2000;
constexpr float UnbuiltOpacity = 0.65f;
constexpr float SegmentPulse = 0.25f;
constexpr float AlarmInterval = 1;

}

// Bases are initialised before members, so the selector and the button are read from the parts
// before these are moved away.
ColorStationVC::ColorStationVC(Parts parts)
    : SelectableMarker(parts.GamepadSelector, parts.DispatchButton->Object().Get<Widget>()), _parts(std::move(parts)) {}

void ColorStationVC::OnWake() {
    _parts.DispatchButton->Clicked.Subscribe(*this, [this] { OnDispatchClick(); });
}

void ColorStationVC::OnEnable() {
    Object().SetParent(Game::GameCanvasVC().ProductionsLayer.Get());
    GamepadSelection::RegisterSelectable(SelectedAmong, *this);
    SetSelected(false);
}

// A marker that lies in the pool must not take the gamepad's highlight.
void ColorStationVC::OnDisable() {
    _canDispatch = false;
}

void ColorStationVC::SetLevelObject(LevelObject& levelObject) {
    _levelObject = levelObject;
    _productionId = levelObject.RuntimeId;
    ShowWaiting(std::nullopt);
}

void ColorStationVC::UpdateUI(const ProductionModel& production, ProductionObject& building) {
    const ResourceType color =
        LevelLoader::IsEditing() ? building.Parameters().ProducingResource : production.ProducingResource.V();
    // The exchange stores the new colour and compares the old one, so the picture is set only on a
    // change. It has to run before ShowWaiting, which dereferences the stored colour.
    if (std::exchange(_producingResource, color) != color)
        _parts.ColorIcon->Picture = ResourceIcon(color);
    ShowBuilt(!production.Incomplete.V());

    const auto& stored = production.StoredResources.Value();
    // Comparing first keeps the arrival sound from playing again at every update while the same
    // resource waits.
    if (const auto waiting = stored.empty() ? std::nullopt : std::optional(stored.front()); waiting != _storedResource)
        ShowWaiting(waiting);
    ShowAlert();
    _canDispatch = _storedResource && !production.Blocked.V();
}

void ColorStationVC::ShowBuilt(bool built) {
    SceneObject& button = _parts.DispatchButton->Object();
    button.SetActive(built || LevelLoader::IsEditing());
    // An unbuilt station has its button hidden in play, so the faded look is seen only in the
    // editor.
    button.Get<Widget>().Opacity = built ? 1 : UnbuiltOpacity;
}

void ColorStationVC::ShowWaiting(std::optional<ResourceType> waiting) {
    _storedResource = waiting;
    _parts.Outgoing->SetActive(waiting.has_value());
    // Leaving here also lets SetLevelObject clear the marker before any colour is known.
    if (!waiting) {
        _parts.Tooltip->SetKey({}, {});
        _rewardCoefficient = 0;
        return;
    }
    _parts.OutgoingIcon->Picture = ResourceIcon(*waiting);
    _parts.Tooltip->SetKey("TooltipRelease", {ResourceName(*waiting)});
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.TrainScheduled);
    _rewardCoefficient = ColorTrainsUpdater::GetCoefficient(Game::Model(), *_producingResource, *waiting);
}

void ColorStationVC::ShowAlert() {
    const ColorTrainsModel& colorTrains = Game::Model().ColorTrainsModel;
    _parts.Alert->SetActive(colorTrains.ForcedProduction.V() == _productionId);
    if (!AlertVisible())
        return;
    for (size_t i = 0; i < _parts.Segments.size(); ++i) {
        // Each segment's phase is shifted by its share of the ring, a tenth of a cycle with ten of
        // them, so that the pulse travels round it.
        const float wave = Repeat(Clock::TimeSinceSceneLoad() + float(i) / float(_parts.Segments.size()), 1);
        // The ring fills as time runs out: of ten segments, none shows at 10, those from 4 to 9
        // show at 4, and all show at 0.
        _parts.Segments[i]->SetActive(colorTrains.ForcedTimeout.V() - 1 < float(i));
        _parts.Segments[i]->SetLocalScale(1 + SegmentPulse * wave);
    }
}

void ColorStationVC::OnUpdate() {
    if (AlertVisible() && Clock::Time() - _lastAlertTime > AlarmInterval) {
        _lastAlertTime = Clock::Time();
        Game::SoundSource().PlayOnce(Game::Prefabs().Sound.TrainEmergency);
    }
    // Worked out anew each frame, since the next train in the depot can change without a call to
    // UpdateUI.
    const int reward = Reward();
    if (std::exchange(_showingReward, reward) != reward) {
        _parts.Reward->SetActive(reward != 0);
        _parts.RewardText->SetText(MoneyUtils::FormatCurrency(reward, false));
    }
    _parts.DispatchableIcon->SetActive(reward != 0 && _canDispatch);
    _parts.GamepadButton->SetActive(Selected() && _canDispatch);
}

int ColorStationVC::Reward() const {
    const TrainsModel& depot = Game::Model().TrainsModel;
    const TrainModel* next = depot.Trains.Find(depot.NextTrain.V());
    // During an alert the reward counts as 0, which hides both its tag and the dispatch icon in
    // OnUpdate.
    if (!next || AlertVisible() || LevelLoader::IsEditing())
        return 0;
    const auto* engine = Game::SynchronizedConfiguration().FindEngine(next->Engine.PrefabId.V());
    return engine ? TrainReward(Game::Settings().GetMaxVagons(*engine), RewardPerVagon, _rewardCoefficient) : 0;
}

void ColorStationVC::OnDispatchClick() {
    if (LevelLoader::IsEditing())
        return SelectInEditor(*_levelObject);
    if (!_canDispatch)
        return;
    // A negative result means that no engine is free, so the player is told that instead of an
    // action being sent.
    if (TrainModelUtils::WorkingDepotTrain(Game::Model().TrainsModel) < 0)
        return MoneyUtils::NoFreeLocomotives({Pointer::LastPosition(), 0}, true);
    Game::ActionSender().SendAction(DispatchTrainAction{_productionId});
}

void ColorStationVC::OnGamepadAction(bool alternative) {
    if (!alternative)
        OnDispatchClick();
}

}
