/*
 * Three small commands on the depot's trains: one picks the next train, one raises an engine by an
 * epoch, one mends a broken train. They write straight to TrainsModel, and the last two then
 * report to the statistics.
 */
#include "simulation/handlers/DepotActionHandlers.h"

#include "game_state/statistics/UserStat.h"
#include "simulation/BWController.h"
#include "simulation/challenges/ChallengesUpdater.h"
#include "utility/collections/EnumerableExtensions.h"

namespace Branwick::inline Server {

void SetNextTrainActionHandler::HandleAction(BWModel& model, const SetNextTrainAction& action, BWClient&,
                                             BWController&) {
    model.TrainsModel.NextTrain.SetV(action.TrainId);
}

void UpgradeTrainActionHandler::HandleAction(BWModel& model, const UpgradeTrainAction& action, BWClient&,
                                             BWController& controller) {
    // An engine that is not in the list is of epoch 0, and so becomes the first.
    auto& engine = model.TrainsModel.Trains[action.TrainId].Engine.PrefabId;
    // Epochs count from 1 and list places from 0. An engine at place 2 is of epoch 3, so the line
    // below asks for the engine of epoch 4.
    const int epoch = EnumerableExtensions::IndexOf(controller.Configuration.TrainPrefabIds, engine.V()) + 1;
    engine.SetV(controller.Configuration.EngineOfEpoch(epoch + 1));

    ChallengesUpdater::TriggerEvent(model, ChallengeEventType::EngineUpgraded, 1);
    UserStat::IncreaseTo(UserStat::Stat::LocosUpgradedAtLevel, ++UserStat::LocosUpgradedAtLevel);
    UserStat::Add(UserStat::Stat::LocosUpgraded, 1);
}

void RepairTrainActionHandler::HandleAction(BWModel& model, const RepairTrainAction& action, BWClient&, BWController&) {
    TrainsModel& depot = model.TrainsModel;
    depot.Trains[action.TrainId].IsBroken.SetV(false);
    // -1 means that no train is ready, so the mended one steps in. A choice already made is left
    // alone.
    if (depot.NextTrain.V() == -1)
        depot.NextTrain.SetV(action.TrainId);

    // Counted per train: the third repair of the same train passes 3, whatever the others have
    // had.
    UserStat::IncreaseTo(UserStat::Stat::CrashAndRepair, ++UserStat::TrainRepairs[action.TrainId]);
    UserStat::Add(UserStat::Stat::LocosRepaired, 1);
}

}
