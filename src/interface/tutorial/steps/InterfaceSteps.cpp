#include "interface/tutorial/steps/InterfaceSteps.h"

#include <algorithm>

#include "game_state/model/BWModel.h"
#include "interface/depot/DepotTrainVC.h"
#include "interface/markers/CityVC.h"
#include "interface/markers/ProductionVC.h"
#include "interface/markers/TrainVC.h"
#include "interface/tutorial/TutorialController.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"

namespace Branwick::inline UI {
namespace {

using InterfaceMode = InterfaceVC::InterfaceMode;

constexpr int StopArrow = 0, ResumeArrow = 1;

ResourceType ReadResource(const Json& fields) {
    const auto resource = ParseEnum<ResourceType>(fields.Get<std::string>("resource"));
    if (!resource)
        fields["resource"].Fail("there is no such resource");
    return *resource;
}

template <class Marker, class Test>
Marker* FindLast(Test test) {
    const std::vector<Marker*> markers = Scenes::FindAll<Marker>();
    const auto found = std::find_if(markers.rbegin(), markers.rend(), [&](Marker* marker) { return test(*marker); });
    return found == markers.rend() ? nullptr : *found;
}

void LogMissingTrain() {
    Log::Error("_trainVC is NULL");
}

}

void HudStep::Arm() {
    if (SceneObject* control = _arrow.empty() ? nullptr : Game::GameCanvasVC().HudLayer->FindDescendant(_arrow))
        Controller().ShowArrowOn(*control);
}

void HudStep::Disarm() {
    Controller().HideArrowOnCell();
}

ChangeMode::ChangeMode(const Json& fields)
    : HudStep(fields),
      _mode(fields["mode"].AsOneOf<InterfaceMode>({{"Idle", InterfaceMode::Idle},
                                                   {"Rails", InterfaceMode::Rails},
                                                   {"Tunnels", InterfaceMode::Tunnels},
                                                   {"Bridges", InterfaceMode::Bridges},
                                                   {"Destroying", InterfaceMode::Destroying}})) {}

// A player who took the tool before being asked is already where the step leads; so is one who has put every tool
// away, for a step that asks to stop building.
void ChangeMode::Arm() {
    HudStep::Arm();
    CompleteOn(Game::Runtime().InterfaceRuntime.Changed, [this] { return IsReached(); });
    const InterfaceRuntime& mode = Game::Runtime().InterfaceRuntime;
    const bool builds = mode.IsBuildingRails || mode.IsBuildingSpan() || mode.IsDestroying;
    if (_mode == InterfaceMode::Idle ? !builds : IsReached())
        Complete();
}

bool ChangeMode::IsReached() const {
    const InterfaceRuntime& mode = Game::Runtime().InterfaceRuntime;
    switch (_mode) {
        case InterfaceMode::Rails: return mode.IsBuildingRails;
        case InterfaceMode::Tunnels: return mode.IsBuildingTunnel;
        case InterfaceMode::Bridges: return mode.IsBuildingBridge;
        case InterfaceMode::Destroying: return mode.IsDestroying;
        default: return true;
    }
}

void PauseStep::Arm() {
    HudStep::Arm();
    CompleteOn(InterfaceVC::PauseSwitchHandler);
}

ProductionStep::ProductionStep(const Json& fields, bool choosesMarker)
    : _resource(ReadResource(fields)),
      _productionID(choosesMarker ? fields.Get("production", "") : ""),
      _showArrow(fields.Get("showArrow", true)),
      _downArrow(choosesMarker && fields.Get("downArrow", false)) {}

void ProductionStep::Await(Event<ResourceType>& event) {
    CompleteOn(event, [this](ResourceType resource) { return resource == _resource; });
    if (!_showArrow)
        return;
    _productionVC = FindLast<ProductionVC>([this](const ProductionVC& marker) {
        return marker.ResourceType() == _resource && (_productionID.empty() || marker.ProductionId() == _productionID);
    });
    if (_productionVC)
        _productionVC->ShowArrow(_downArrow);
}

void ProductionStep::Disarm() {
    if (_productionVC)
        _productionVC->HideArrow();
}

void BuildProductionVCStep::Arm() {
    Await(ProductionVC::BuildHandler);
}

void ClickProductionVCStep::Arm() {
    Await(ProductionVC::ClickHandler);
}

ClickCityVCStep::ClickCityVCStep(const Json& fields)
    : _cityID(fields.Get<std::string>("city")),
      _resource(ReadResource(fields)),
      _showArrow(fields.Get("showArrow", true)) {}

void ClickCityVCStep::Arm() {
    CompleteOn(CityVC::ClickHandler, [this](const std::string& city, ResourceType resource) {
        return city == _cityID && resource == _resource;
    });
    if (_showArrow)
        _cityVC = FindLast<CityVC>([this](const CityVC& marker) { return marker.CityId() == _cityID; });
    if (_cityVC)
        _cityVC->ShowArrow();
}

void ClickCityVCStep::Disarm() {
    if (_cityVC)
        _cityVC->HideArrow();
}

ResourcesProducedStep::ResourcesProducedStep(const Json& fields)
    : _resourceType(ReadResource(fields)), _count(fields.Get<int>("count")) {}

void ResourcesProducedStep::Arm() {
    CompleteOn(AbstractProductionCounterVC::ResorcesChangeHandler,
               [this](ResourceType resource, int value) { return resource == _resourceType && value == _count; });
}

// A player who dawdled over the steps before has missed the change.
bool ResourcesProducedStep::NeedsNextButton() const {
    return FindLast<ProductionVC>([this](const ProductionVC& marker) {
        return marker.ResourceType() == _resourceType && marker.Value() >= _count;
    });
}

// Only a train out on the track or a production at work can make more: with neither, the count stays as it is. A train
// sent from the wrong station comes home without feeding anything.
bool ResourcesProducedStep::IsHopeless() const {
    const BWModel& model = Game::Model();
    for (const auto& [id, train] : model.TrainsModel.Trains)
        if (train.Engine.IsDispatched.V())
            return false;
    return !FindLast<ProductionVC>([&](const ProductionVC& marker) {
        const ProductionModel* production = model.LevelObjectsModel.Productions.Find(marker.ProductionId());
        return marker.ResourceType() == _resourceType &&
               (marker.Value() >= _count || (production && production->IsProducing.V()));
    });
}

void TrainStep::Await(Event<>& event, int arrow) {
    CompleteOn(event);
    _trainVC = Scenes::Find<TrainVC>();
    _hadNoTrain = !_trainVC;
    if (_trainVC)
        _trainVC->ShowArrow(arrow);
    else
        LogMissingTrain();
}

// A train that arrived while the step waited is no fault: its marker has simply gone back to the pool.
void TrainStep::Disarm() {
    if (_trainVC)
        _trainVC->HideArrows();
    else if (_hadNoTrain)
        LogMissingTrain();
}

// The train it points at has arrived, and its marker has gone back to the pool: no stop or resume is left to ask for.
bool TrainStep::HasLapsed() const {
    return !_hadNoTrain && (!_trainVC || !_trainVC->IsLive());
}

void PauseTrainStep::Arm() {
    Await(TrainVC::ClickPauseHandler, StopArrow);
}

// A player who missed the stop finds the train arrived: there is nothing to send on, so the lesson goes on without it.
void ResumeTrainStep::Arm() {
    if (!Scenes::Find<TrainVC>())
        return Complete();
    Await(TrainVC::ClickResumeHandler, ResumeArrow);
}

void RepairTrainStep::Arm() {
    CompleteOn(DepotTrainVC::RepairHandler, [this](const DepotTrainVC& card) { return &card == _trainVC.Get(); });
    const std::vector<DepotTrainVC*> cards = Scenes::FindAll<DepotTrainVC>();
    if (static_cast<size_t>(_trainIndex) >= cards.size())
        return LogMissingTrain();

    _trainVC = cards[_trainIndex];
    if (_trainVC->Ui.RepairButton->IsActiveSelf())
        _trainVC->ShowArrow(false);
    else if (_isUpgrade && _trainVC->Ui.UpgradeButton->IsActiveSelf())
        _trainVC->ShowArrow(true);
    else
        Complete();
}

void RepairTrainStep::Disarm() {
    if (_trainVC)
        _trainVC->HideArrow();
}

bool RepairTrainStep::NeedsNextButton() const {
    return !_trainVC || !_trainVC->Ui.RepairButton->IsActiveSelf();
}

}
