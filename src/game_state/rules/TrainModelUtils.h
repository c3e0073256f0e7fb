// Questions about the player's depot.
#pragma once

#include "game_state/Fwd.h"

namespace Branwick::inline Shared {

namespace TrainModelUtils {

// The next train after trainId, cycling, that waits in the depot; -1 when there is none. Never trainId itself.
int NextTrainId(const TrainsModel& model, int trainId, bool allowBroken);
// The depot's next train, or the first after it that is not wrecked. -1 when there is none.
int WorkingDepotTrain(const TrainsModel& trains);

// The trains the player owns, wherever they are.
int GarageTrainsCount(const TrainsModel& model);

}

}
