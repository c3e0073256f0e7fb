// Moves, turns or scales an object of the level; what is left empty stays.
#pragma once

#include "platform/core/Math.h"
#include "utility/grid/Vector2I.h"

#include <optional>
#include <string>

namespace Branwick::inline Shared {

struct ChangeLevelObjectAction {
    std::string RuntimeId;
    std::optional<Vector2I> Cell;
    std::optional<Vec3> Offset;
    std::optional<float> Rotation;
    std::optional<float> Scale;
};

}
