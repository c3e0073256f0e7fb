/*
 * Adds a train to the depot under the lowest free id and, unless it is special, reports it to the
 * challenges and the garage statistics. The action handler uses the same path and also counts a
 * bought locomotive.
 */
#include "simulation/handlers/AddTrainActionHandler.h"

#include "game_state/rules/TrainModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "simulation/BWController.h"
#include "simulation/challenges/ChallengesUpdater.h"

namespace Branwick::inline Server {

void AddTrainActionHandler::HandleAction(BWModel& model, const AddTrainAction&, BWClient&, BWController& controller) {
    AddTrain(model, controller, false);
    UserStat::Add(UserStat::Stat::LocosBought, 1);
}

TrainModel& AddTrainActionHandler::AddTrain(BWModel& model, BWController& controller, bool special,
                                            const std::optional<std::string>& prefabId) {
    TrainsModel& depot = model.TrainsModel;
    int id = 0;
    // Gaps are filled first: with trains 0, 1 and 3 in the depot the new one gets 2.
    while (depot.Trains.ContainsKey(id))
        ++id;

    const auto train = std::make_shared<TrainModel>(
        prefabId ? *prefabId : controller.Configuration.EngineOfEpoch(depot.InitialTrainEpoch.V()));
    train->Id.SetV(id);
    train->IsSpecial.SetV(special);
    depot.Trains.Add(id, train);
    if (special)
        return *train;

    // A next train that exists and is not broken keeps its place.
    if (const TrainModel* next = depot.Trains.Find(depot.NextTrain.V()); !next || next->IsBroken.V())
        depot.NextTrain.SetV(id);
    ChallengesUpdater::TriggerEvent(model, ChallengeEventType::EngineBought, 1);
    // Counted after the train was added, so that the depot already holds it.
    UserStat::IncreaseTo(UserStat::Stat::LocosInGarage, TrainModelUtils::GarageTrainsCount(depot));
    return *train;
}

}
