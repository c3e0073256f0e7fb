/*
 * Short commands given while a level runs: pausing and speed, switching arrows, finishing bridges
 * and tunnels, choosing a product and calling a colour train early. Most change one value in the
 * model, and some then tell the challenges and the statistics. The work on rails, electricity and
 * colour trains is left to their own updaters.
 */
#include "simulation/handlers/PlayActionHandlers.h"

#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "simulation/BWController.h"
#include "simulation/challenges/ChallengesUpdater.h"
#include "simulation/color_trains/ColorTrainsUpdater.h"
#include "simulation/electricity/ElectricityUpdater.h"

namespace Branwick::inline Server {

void SynchronizeObjectParametersActionHandler::HandleAction(BWModel&, const SynchronizeObjectParametersAction& action,
                                                            BWClient&, BWController& controller) {
    // Overwrites the configuration as a whole. The other handlers read engines and object
    // parameters through it, so they see the new values from the next lookup on.
    controller.Configuration = action;
}

void ChangeGameStatusActionHandler::HandleAction(BWModel& model, const ChangeGameStatusAction& action, BWClient&,
                                                 BWController&) {
    // Pause and speed are both optional, so an action can change one and leave the other.
    if (action.IsPaused)
        model.GeneralModel.IsPaused.SetV(*action.IsPaused);
    // Counts only a request to pause. Resuming, or an action that just sets the speed, yields
    // false here.
    if (action.IsPaused.value_or(false) && !action.SuppressTriggerEvent) {
        ChallengesUpdater::TriggerEvent(model, ChallengeEventType::Paused, 1);
        UserStat::Add(UserStat::Stat::Paused, 1);
        UserStat::Paused = true;
    }
    if (action.Speed)
        model.GeneralModel.Speed.SetV(*action.Speed);
}

void SwitchArrowActionHandler::HandleAction(BWModel& model, const SwitchArrowAction& action, BWClient&, BWController&) {
    auto& arrows = model.RailsModel.ArrowDirection;
    const int index = TerrainModelUtils::GetCellIndex(model.TerrainModel, action.CellX, action.CellY);
    // A toggle, not a set: sending the same action twice brings the arrow back.
    arrows.SetAt(index, !arrows[index]);
}

void AddBridgeActionHandler::HandleAction(BWModel& model, const AddBridgeAction& action, BWClient&,
                                          BWController& controller) {
    // Done even for a silent action, since the rails must match the objects. Silent leaves out
    // only the challenges and the statistics.
    RailsModelUtils::RecalculateBridgesAndTunnels(true, model, controller);
    ElectricityUpdater::RecalculateEnergized();
    if (action.Silent)
        return;

    if (action.IsTunnel) {
        ChallengesUpdater::TriggerEvent(model, ChallengeEventType::TunnelBuilt, 1);
        UserStat::Add(UserStat::Stat::TunnelsBuilt, 1);
    } else {
        ChallengesUpdater::TriggerEvent(model, ChallengeEventType::BridgeBuilt, 1);
        UserStat::Add(UserStat::Stat::BridgesBuilt, 1);
        ++UserStat::BridgesBuilt;
    }
}

void BridgeBuiltActionHandler::HandleAction(BWModel& model, const BridgeBuiltAction& action, BWClient&, BWController&) {
    // The event carries the number of rails, so a bridge of 5 rails adds 5 and not 1.
    ChallengesUpdater::TriggerEvent(model, ChallengeEventType::RailsBuilt, action.RailsCount);
}

void ChangeProducingResourceActionHandler::HandleAction(BWModel& model, const ChangeProducingResourceAction& action,
                                                        BWClient&, BWController&) {
    ProductionModel& production = model.LevelObjectsModel.Productions[action.ProductionId];
    // A resource this production cannot make is ignored, and the present choice stays.
    if (production.ProducingResources.Contains(action.Resource))
        production.ProducingResource.SetV(action.Resource);
}

void ScheduleTrainActionHandler::HandleAction(BWModel& model, const ScheduleTrainAction&, BWClient&,
                                              BWController& controller) {
    ColorTrainsModel& colorTrains = model.ColorTrainsModel;
    // Kept from before the call, so that the comparison at the end shows whether a train was
    // really added.
    const int scheduled = colorTrains.TrainsScheduled.V();
    // At the limit nothing happens at all: with 3 scheduled and a limit of 3, even the timeout
    // keeps running.
    if (scheduled >= colorTrains.Limit.V())
        return;

    colorTrains.Timeout.SetV(0);
    ColorTrainsUpdater::ScheduleTrain(model, controller);
    // The build schedule is checked only when the count has changed, so a call that adds no train
    // does not advance it.
    if (colorTrains.TrainsScheduled.V() != scheduled)
        ColorTrainsUpdater::CheckBuildSchedule(model, controller);
}

}
