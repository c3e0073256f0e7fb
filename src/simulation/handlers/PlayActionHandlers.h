// The commands of play that take only a few lines each.
#pragma once

#include "game_state/actions/AddBridgeAction.h"
#include "game_state/actions/BridgeBuiltAction.h"
#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/ChangeProducingResourceAction.h"
#include "game_state/actions/ScheduleTrainAction.h"
#include "game_state/actions/SwitchArrowAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

// Replaces the controller's configuration with the one in the action.
struct SynchronizeObjectParametersActionHandler {
    static void HandleAction(BWModel& model, const SynchronizeObjectParametersAction& action, BWClient& client,
                             BWController& controller);
};

// Pauses, resumes or changes speed. Pausing counts towards challenges and statistics unless the
// action suppresses it.
struct ChangeGameStatusActionHandler {
    static void HandleAction(BWModel& model, const ChangeGameStatusAction& action, BWClient& client,
                             BWController& controller);
};

// Flips the arrow of one cell.
struct SwitchArrowActionHandler {
    static void HandleAction(BWModel& model, const SwitchArrowAction& action, BWClient& client,
                             BWController& controller);
};

// Works out bridges, tunnels and electricity again; the objects themselves are not placed here. A
// silent action is not counted.
struct AddBridgeActionHandler {
    static void HandleAction(BWModel& model, const AddBridgeAction& action, BWClient& client, BWController& controller);
};

// Reports a bridge's rails to the challenges and leaves the rails themselves alone.
struct BridgeBuiltActionHandler {
    static void HandleAction(BWModel& model, const BridgeBuiltAction& action, BWClient& client,
                             BWController& controller);
};

// Selects one of the products the production lists, and ignores others.
struct ChangeProducingResourceActionHandler {
    static void HandleAction(BWModel& model, const ChangeProducingResourceAction& action, BWClient& client,
                             BWController& controller);
};

// Schedules a colour train without waiting for the timeout, as long as the limit is not reached.
struct ScheduleTrainActionHandler {
    static void HandleAction(BWModel& model, const ScheduleTrainAction& action, BWClient& client,
                             BWController& controller);
};

}
