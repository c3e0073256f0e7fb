// Repairs a wrecked engine. Its sender has charged the repair first.
#pragma once

namespace Branwick::inline Shared {

struct RepairTrainAction {
    int TrainId = 0;
};

}
