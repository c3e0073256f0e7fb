// Levels come from other players. This is what the game checks before it trusts one: the things that the rules rely on
// without asking again.
#pragma once

#include "game_state/Fwd.h"

#include <cstddef>
#include <stdexcept>

namespace Branwick::inline Shared {

class InvalidLevelError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// All far above anything a real level asks for, and together small enough that no level file, however written, makes
// the game take more than a few hundred megabytes when it is played.
namespace LevelLimits {

inline constexpr int TerrainSide = 128;  // in cells; the editor and the level packer make none larger
inline constexpr int TerrainCells = TerrainSide * TerrainSide;
inline constexpr std::size_t FileBytes = 64U << 20;
inline constexpr int Objects = 20'000;
inline constexpr int Stations = 4'000;  // productions, and cities
inline constexpr int InitialTrains = 1000;
inline constexpr int Trains = 1000;  // on the field and in the depot
inline constexpr int CarsPerTrain = 128;
inline constexpr int Entries = 10'000;               // in any other list of the level
inline constexpr int ProducedResources = 1'000'000;  // in all stores together
inline constexpr float Speed = 64;
inline constexpr std::size_t NameBytes = 1024;       // ids, template names, metadata
inline constexpr std::size_t TextBytes = 64U << 10;  // the title, the description, the mechanic's parameters

}

// Throws an InvalidLevelError that says what is wrong.
void ValidateLevel(const BWModel& model);

}
