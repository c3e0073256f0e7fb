// Places an object, with its production or city record. Whether there is room is the sender's concern.
#pragma once

#include "game_state/actions/AddLevelObjectAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

struct AddLevelObjectActionHandler {
    static void HandleAction(BWModel& model, const AddLevelObjectAction& action, BWClient& client,
                             BWController& controller);

    // Throws std::out_of_range for an unknown template.
    static void AddObject(BWModel& model, const AddLevelObjectAction& action, BWController& controller);
};

}
