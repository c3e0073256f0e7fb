// Stops, resumes or reverses a train.
#pragma once

#include "game_state/actions/ControlTrainAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

struct ControlTrainActionHandler {
    static void HandleAction(BWModel& model, const ControlTrainAction& action, BWClient& client,
                             BWController& controller);

    // A reversal is immediate, and runs a pass of the trains updater to lay the wagons out again.
    static void ApplyAction(BWModel& model, BWController& controller, TrainModel& trainModel,
                            ControlTrainActionType actionType, bool byUser);
};

}
