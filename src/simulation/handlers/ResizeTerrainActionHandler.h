// Gives the terrain a new size and moves its content. What falls outside is dropped, except the objects.
#pragma once

#include "game_state/actions/ResizeTerrainAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

struct ResizeTerrainActionHandler {
    static void HandleAction(BWModel& model, const ResizeTerrainAction& action, BWClient& client,
                             BWController& controller);
};

}
