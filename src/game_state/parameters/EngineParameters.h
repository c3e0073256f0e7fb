// What the templates of engines and wagons say about them.
#pragma once

#include "game_state/parameters/ResourceType.h"

namespace Branwick::inline Shared {

BRANWICK_ENUM(EngineSpecialMechanics, None, LongNonControllableTrain, HogwartsExpress, UshuaiaTrain)

struct EngineParameters {
    int Generation = 0;
    int Upgrade = 0;
    float Speed = 0;
    float Acceleration = 0;
    float Length = 0;  // world units along the track
    EngineSpecialMechanics SpecialMechanics = EngineSpecialMechanics::None;
};

struct VagonParameters {
    ResourceType CarriedResource{};
    float Length = 0;
};

}
