// Pays or charges the player, and lets the challenges know.
#pragma once

#include "game_state/actions/ChangeFundsAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

struct ChangeFundsActionHandler {
    static void HandleAction(BWModel& model, const ChangeFundsAction& action, BWClient& client,
                             BWController& controller);

    static void ChangeFunds(BWModel& model, BWController& controller, int delta);
};

}
