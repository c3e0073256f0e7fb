// Making a train up and sending it out of a production.
#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "platform/core/Log.h"
#include "simulation/BWController.h"
#include "simulation/handlers/AddTrainActionHandler.h"
#include "simulation/trains/TrainPlacement.h"
#include "simulation/trains/TrainsUpdater.h"

#include <algorithm>

namespace Branwick::inline Server {

namespace {

using Configuration = SynchronizeObjectParametersAction;

constexpr int UshuaiaVagons = 5;
constexpr int HogwartsVagons = 7;
constexpr int LongTrainVagons = 20;
constexpr int GenerationsPerPassengerCar = 2;

struct MakeUp {
    std::string EngineId;
    // Below zero stands for as many cars as the engine's settings allow; a tender comes on top.
    int VagonsCount = 0;
};

MakeUp SpecialTrainOf(const BWModel& model, const BWController& controller, const std::string& productionId) {
    const Configuration& configuration = controller.Configuration;
    switch (ProductionModelUtils::FindParameters(model, controller, productionId)->SpecialMechanics) {
        using enum ProductionObjectSpecialMechanics;
        case Ushuaia: return {configuration.UshuaiaTrainPrefabId, UshuaiaVagons};
        case KingsCross: return {configuration.HogwartsTrainPrefabId, HogwartsVagons};
        case LongNonControllableTrain: return {configuration.LongNonControllableTrainPrefabId, LongTrainVagons};
        default: return {configuration.EngineOfEpoch(model.TrainsModel.MaximumTrainEpoch.V()), TrainsUpdater::FullLoad};
    }
}

// Null for cargo that no wagon carries.
const std::string* VagonTemplate(const Configuration& configuration, const EngineParameters& engine,
                                 ResourceType cargo) {
    const std::vector<std::string>& passengerCars = configuration.WorkersVagonsPrefabIds;
    if (engine.SpecialMechanics == EngineSpecialMechanics::UshuaiaTrain)
        return &passengerCars.at(0);
    if (engine.SpecialMechanics == EngineSpecialMechanics::HogwartsExpress)
        return &configuration.HogwartsVagonPrefabId;
    if (cargo == ResourceType::Workers) {
        // Generations 1 and 2 use the first car, 3 and 4 the second; later ones stay with the last
        // car there is. With three cars, generation 9 gives 4, cut to 2.
        const int era = std::min((engine.Generation - 1) / GenerationsPerPassengerCar, int(passengerCars.size()) - 1);
        // An empty list makes the era -1; it is raised to 0 and at throws.
        return &passengerCars.at(std::size_t(std::max(era, 0)));
    }
    const auto vagon = configuration.VagonObjectPrefabIds.find(cargo);
    // Points into the configuration, which must therefore stay unchanged while the result is in
    // use.
    return vagon == configuration.VagonObjectPrefabIds.end() ? nullptr : &vagon->second;
}

void Couple(TrainModel& train, const std::string& vagonId) {
    auto car = std::make_shared<VagonModel>();
    car->PrefabId.SetV(vagonId);
    train.Vagons.Add(std::move(car));
}

void CoupleCars(TrainModel& train, const Configuration& configuration, const std::string& vagonId, int count) {
    train.Vagons.Clear();
    // The tender is coupled first, so it follows the engine, and is left out of the rewarded
    // count: 5 cars and a tender make 6 vehicles but 5 rewarded.
    const auto tender = configuration.TenderObjectPrefabIds.find(train.Engine.PrefabId.V());
    if (tender != configuration.TenderObjectPrefabIds.end())
        Couple(train, tender->second);
    for (int coupled = 0; coupled < count; ++coupled)
        Couple(train, vagonId);
    train.RewardedVagonsCount.SetV(count);
    // The layout hides every car below this number, so a train sent out again needs it back at
    // zero.
    train.ArrivedVagons.SetV(0);
}

void StartEngine(BWModel& model, TrainModel& train, const ProductionModelUtils::DispatchPosition& start) {
    train.Engine.IsDispatched.SetV(true);
    // Cleared before PutEngineOnTrack, which reads both flags to decide whether the engine stays
    // on its level.
    train.Engine.InTunnel.SetV(false);
    train.Engine.OnBridge.SetV(false);
    train.IsStopped.SetV(false);
    train.Speed.SetV(0);
    // PutEngineOnTrack adds the first cell of the new run; sides left from the last one would lead
    // the cars along the old route.
    train.PassedInDirections.Clear();

    // Where the engine last stood has no bearing on this run, not even on the crater if there is no track here.
    train.Engine.Cell.SetV(start.Cell);
    // At distance 0 there is no passed track for the cars yet; the layout shows them as the engine
    // draws ahead.
    TrainPlacement::PutEngineOnTrack(model, train, start.Cell, start.InDirection, 0);
}

void RecordDeparture(int trainId, const std::string& productionId) {
    TrainsUpdater::VisitStation(trainId, productionId);
    UserStat::DispatchedFromStation[trainId] = productionId;
    if (UserStat::FirstTrainId == -1)
        UserStat::FirstTrainId = trainId;
}

void RecordLoad(int vagonsCount, int capacity) {
    if (vagonsCount == 1) {
        // Loads of 1, 1 and 5 count 1, then 2, then start over at 0. A single car returns here, so
        // it never marks a partial load.
        UserStat::IncreaseTo(UserStat::Stat::TrainsWithOneVagonInARow, ++UserStat::TrainsWithOneVagonInARow);
        return;
    }
    UserStat::TrainsWithOneVagonInARow = 0;
    if (vagonsCount != capacity)
        UserStat::PartialLoaded = true;
}

}

// Settles the start, the engine and the wagon before it changes a train, so a missing start or
// cargo that no wagon carries leaves the trains as they were. A negative trainId asks for a new
// train.
void TrainsUpdater::DispatchTrain(BWModel& model, BWController& controller, const std::string& productionId,
                                  int trainId, ResourceType resourceType, int vagonsCount, int rewardCoefficient,
                                  const std::optional<std::string>& specialTrainPrefabId) {
    const Configuration& configuration = controller.Configuration;
    const auto start = ProductionModelUtils::GetDispatchPosition(model, controller, productionId);
    if (!start)
        return;

    const bool isNew = trainId < 0;
    // A train that already exists keeps its engine, and the special prefab is ignored. For a new
    // train without one, the production picks the make-up and vagonsCount is ignored.
    const MakeUp makeUp = !isNew ? MakeUp{model.TrainsModel.Trains[trainId].Engine.PrefabId.V(), vagonsCount}
                          : specialTrainPrefabId ? MakeUp{*specialTrainPrefabId, vagonsCount}
                                                 : SpecialTrainOf(model, controller, productionId);
    const EngineParameters& engine = configuration.EngineObjectParameters.at(makeUp.EngineId);
    const int capacity = configuration.Settings.GetMaxVagons(engine);
    const int count = makeUp.VagonsCount < 0 ? capacity : makeUp.VagonsCount;
    const std::string* const vagonId = VagonTemplate(configuration, engine, resourceType);
    if (!vagonId) {
        Log::Warning("No wagon carries resource {}", int(resourceType));
        return;
    }

    TrainModel& train = isNew ? AddTrainActionHandler::AddTrain(model, controller, true, makeUp.EngineId)
                              : model.TrainsModel.Trains[trainId];
    train.ResourceType.SetV(resourceType);
    train.RewardCoefficient.SetV(rewardCoefficient);
    CoupleCars(train, configuration, *vagonId, count);
    StartEngine(model, train, *start);

    UserStat::TrainControlled.erase(train.Id.V());
    // A new train's trainId is negative and names no train, so its departure is not recorded here.
    if (!isNew)
        RecordDeparture(trainId, productionId);
    RecordLoad(count, capacity);
}

}
