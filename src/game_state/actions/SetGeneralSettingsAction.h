// Sets how many engines the depot starts with and may hold, and of which epochs.
#pragma once

namespace Branwick::inline Shared {

struct SetGeneralSettingsAction {
    int InitialTrainCount = 0;
    int MaximumTrainCount = 0;
    int InitialTrainEpoch = 0;
    int MaximumTrainEpoch = 0;
};

}
