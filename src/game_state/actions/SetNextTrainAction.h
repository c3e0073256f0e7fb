// Chooses the engine that the depot sends next.
#pragma once

namespace Branwick::inline Shared {

struct SetNextTrainAction {
    int TrainId = 0;
};

}
