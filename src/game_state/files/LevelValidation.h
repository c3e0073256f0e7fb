// Levels come from other players. This is what the game checks before it trusts one: the things that the rules rely on
// without asking again.
#pragma once

#include "game_state/Fwd.h"

#include <stdexcept>

namespace Branwick::inline Shared {

class InvalidLevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// All far above anything a real level asks for.
namespace LevelLimits {

inline constexpr int InitialTrains = 1000;
inline constexpr int ProducedResources = 1'000'000;  // in all stores together
inline constexpr float Speed = 64;

}

// Throws an InvalidLevelError that says what is wrong.
void ValidateLevel(const BWModel& model);

}
