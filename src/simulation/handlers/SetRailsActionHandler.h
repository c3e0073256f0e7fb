// Writes the track of cells. The masks are taken as they come: the sender has checked them.
#pragma once

#include "game_state/actions/SetRailsAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

struct SetRailsActionHandler {
    static void HandleAction(BWModel& model, const SetRailsAction& action, BWClient& client, BWController& controller);

    static void SetRails(BWModel& model, const std::vector<SetRailsAction::RailsData>& rails, bool byUser,
                         BWController& controller);
};

}
