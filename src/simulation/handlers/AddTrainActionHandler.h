// Puts a new train into the depot.
#pragma once

#include "game_state/actions/AddTrainAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

struct AddTrainActionHandler {
    static void HandleAction(BWModel& model, const AddTrainAction& action, BWClient& client, BWController& controller);

    // Without a template it gets the level's first engine. A special train is not the player's and counts for nothing.
    static TrainModel& AddTrain(BWModel& model, BWController& controller, bool special,
                                const std::optional<std::string>& prefabId = std::nullopt);
};

}
