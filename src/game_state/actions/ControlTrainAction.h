// Stops, resumes or reverses a train.
#pragma once

#include "utility/text/EnumNames.h"

namespace Branwick::inline Shared {

BRANWICK_ENUM(ControlTrainActionType, Stop, Resume, Reverse, StopAndReverse)

struct ControlTrainAction {
    // A sender that names only the train asks for a stop.
    ControlTrainActionType Type = ControlTrainActionType::Stop;
    int TrainId = 0;
    bool ByUser = false;
};

}
