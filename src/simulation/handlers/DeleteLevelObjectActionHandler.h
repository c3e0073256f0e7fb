// Removes an object and those linked to it.
#pragma once

#include "game_state/actions/DeleteLevelObjectAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

struct DeleteLevelObjectActionHandler {
    static void HandleAction(BWModel& model, const DeleteLevelObjectAction& action, BWClient& client,
                             BWController& controller);

    // During play, unless forced, a permanent object or one the player cannot pay for stays. A missing id does nothing.
    static void Do(BWModel& model, BWController& controller, const std::string& runtimeId, bool reduceFunds,
                   bool force);

    // Removes this one object, without any test.
    static void DeleteObject(BWModel& model, const std::string& runtimeId, const LevelObjectParameters& parameters,
                             bool reduceFunds, BWController& controller);
};

}
