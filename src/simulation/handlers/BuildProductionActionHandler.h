// Completes a production that was a building site: lays its track and starts it.
#pragma once

#include "game_state/actions/BuildProductionAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

struct BuildProductionActionHandler {
    static void HandleAction(BWModel& model, const BuildProductionAction& action, BWClient& client,
                             BWController& controller);

    static ProductionModel& BuildProduction(BWModel& model, BWController& controller, const std::string& productionId);
};

}
