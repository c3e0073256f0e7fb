// Places an object of a template on the level.
#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <string>

namespace Branwick::inline Shared {

struct AddLevelObjectAction {
    std::string PrefabId;
    Vec3 Position{};
    std::optional<float> Rotation;  // degrees; the handler chooses when there is none
    bool KeepAltitude = false;      // keep Position's height instead of setting the object on the ground
    int LinkedObjectId = 0;
    std::optional<std::string> Metadata;
    std::optional<std::string> ActiveObjectArgs;
};

}
