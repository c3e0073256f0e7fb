// Pauses or resumes the level, or changes its speed.
#pragma once

#include <optional>

namespace Branwick::inline Shared {

struct ChangeGameStatusAction {
    std::optional<bool> IsPaused;
    std::optional<float> Speed;
    bool SuppressTriggerEvent = false;  // the pause is the game's doing, not the player's
};

}
