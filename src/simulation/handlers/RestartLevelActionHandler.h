// Brings a freshly loaded level into its starting state: money, time, derived track, productions, quests, depot,
// challenges and the colour-train schedule.
#pragma once

#include "game_state/actions/RestartLevelAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

struct RestartLevelActionHandler {
    static void HandleAction(BWModel& model, const RestartLevelAction& action, BWClient& client,
                             BWController& controller);
};

}
