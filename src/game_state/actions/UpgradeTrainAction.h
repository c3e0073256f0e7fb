// Moves an engine up an epoch. Its sender has charged the upgrade first.
#pragma once

namespace Branwick::inline Shared {

struct UpgradeTrainAction {
    int TrainId = 0;
};

}
