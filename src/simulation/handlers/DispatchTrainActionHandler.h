// Loads the depot's next train at a production and sends it out.
#pragma once

#include "game_state/actions/DispatchTrainAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

struct DispatchTrainActionHandler {
    static void HandleAction(BWModel& model, const DispatchTrainAction& action, BWClient& client,
                             BWController& controller);
};

}
