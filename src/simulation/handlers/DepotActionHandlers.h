// Choosing, upgrading and repairing the depot's trains.
#pragma once

#include "game_state/actions/RepairTrainAction.h"
#include "game_state/actions/SetNextTrainAction.h"
#include "game_state/actions/UpgradeTrainAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

// Stores the id as the depot's next train. Dispatch moves on from it if that train is broken.
struct SetNextTrainActionHandler {
    static void HandleAction(BWModel& model, const SetNextTrainAction& action, BWClient& client,
                             BWController& controller);
};

// Moves the engine on by one epoch, judged by its place in the configured list.
struct UpgradeTrainActionHandler {
    static void HandleAction(BWModel& model, const UpgradeTrainAction& action, BWClient& client,
                             BWController& controller);
};

// Clears the broken mark and makes the train next when none was ready.
struct RepairTrainActionHandler {
    static void HandleAction(BWModel& model, const RepairTrainAction& action, BWClient& client,
                             BWController& controller);
};

}
