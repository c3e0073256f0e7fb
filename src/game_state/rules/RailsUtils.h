// The vocabulary of track. A cell holds nothing, a single rail (a straight or a 45-degree curve), or a pair of rails
// (a switch or a crossing); no other set of directions is track.
#pragma once

#include "game_state/Fwd.h"
#include "utility/grid/DirectionMask.h"

#include <array>

namespace Branwick::inline Shared {

namespace RailsUtils {

// Single rails.
inline constexpr DirectionMask Direction_N_SE = Direction::N | Direction::SE;
inline constexpr DirectionMask Direction_N_S = Direction::N | Direction::S;
inline constexpr DirectionMask Direction_N_SW = Direction::N | Direction::SW;
inline constexpr DirectionMask Direction_E_NW = Direction::E | Direction::NW;
inline constexpr DirectionMask Direction_E_W = Direction::E | Direction::W;
inline constexpr DirectionMask Direction_E_SW = Direction::E | Direction::SW;
inline constexpr DirectionMask Direction_S_NE = Direction::S | Direction::NE;
inline constexpr DirectionMask Direction_S_NW = Direction::S | Direction::NW;
inline constexpr DirectionMask Direction_W_NE = Direction::W | Direction::NE;
inline constexpr DirectionMask Direction_W_SE = Direction::W | Direction::SE;
inline constexpr DirectionMask Direction_SE_NW = Direction::SE | Direction::NW;
inline constexpr DirectionMask Direction_SW_NE = Direction::SW | Direction::NE;

// Switches: two rails that share one end.
inline constexpr DirectionMask Direction_N_SE_S = Direction::N | Direction::SE | Direction::S;
inline constexpr DirectionMask Direction_N_SE_SW = Direction::N | Direction::SE | Direction::SW;
inline constexpr DirectionMask Direction_N_SE_W = Direction::N | Direction::SE | Direction::W;
inline constexpr DirectionMask Direction_N_SE_NW = Direction::N | Direction::SE | Direction::NW;
inline constexpr DirectionMask Direction_N_S_SW = Direction::N | Direction::S | Direction::SW;
inline constexpr DirectionMask Direction_N_NE_S = Direction::N | Direction::NE | Direction::S;
inline constexpr DirectionMask Direction_N_S_NW = Direction::N | Direction::S | Direction::NW;
inline constexpr DirectionMask Direction_N_E_SW = Direction::N | Direction::E | Direction::SW;
inline constexpr DirectionMask Direction_N_NE_SW = Direction::N | Direction::NE | Direction::SW;
inline constexpr DirectionMask Direction_E_W_NW = Direction::E | Direction::W | Direction::NW;
inline constexpr DirectionMask Direction_E_SW_NW = Direction::E | Direction::SW | Direction::NW;
inline constexpr DirectionMask Direction_E_S_NW = Direction::E | Direction::S | Direction::NW;
inline constexpr DirectionMask Direction_E_SE_NW = Direction::E | Direction::SE | Direction::NW;
inline constexpr DirectionMask Direction_E_SW_W = Direction::E | Direction::SW | Direction::W;
inline constexpr DirectionMask Direction_NE_E_W = Direction::NE | Direction::E | Direction::W;
inline constexpr DirectionMask Direction_E_SE_W = Direction::E | Direction::SE | Direction::W;
inline constexpr DirectionMask Direction_NE_E_SW = Direction::NE | Direction::E | Direction::SW;
inline constexpr DirectionMask Direction_NE_S_NW = Direction::NE | Direction::S | Direction::NW;
inline constexpr DirectionMask Direction_NE_S_W = Direction::NE | Direction::S | Direction::W;
inline constexpr DirectionMask Direction_NE_S_SW = Direction::NE | Direction::S | Direction::SW;
inline constexpr DirectionMask Direction_SE_S_NW = Direction::SE | Direction::S | Direction::NW;
inline constexpr DirectionMask Direction_NE_SE_W = Direction::NE | Direction::SE | Direction::W;
inline constexpr DirectionMask Direction_NE_SW_W = Direction::NE | Direction::SW | Direction::W;
inline constexpr DirectionMask Direction_SE_W_NW = Direction::SE | Direction::W | Direction::NW;

// Crossings.
inline constexpr DirectionMask Direction_N_E_S_W = Direction::N | Direction::E | Direction::S | Direction::W;
inline constexpr DirectionMask Direction_NE_SE_SW_NW = Direction::NE | Direction::SE | Direction::SW | Direction::NW;

// By rail index.
inline constexpr std::array<DirectionMask, 12> SingleRails{
    Direction_N_SE, Direction_N_S,  Direction_N_SW, Direction_E_NW, Direction_E_W,   Direction_E_SW,
    Direction_S_NE, Direction_S_NW, Direction_W_NE, Direction_W_SE, Direction_SE_NW, Direction_SW_NE};

// By rail index: the way in which a rail's build animation runs.
inline constexpr std::array<Direction, 12> AnimationDirections{
    Direction::SE, Direction::N,  Direction::SW, Direction::NW, Direction::W,  Direction::SW,
    Direction::NE, Direction::NW, Direction::NE, Direction::SE, Direction::NW, Direction::SW};

// A switch whose ArrowDirection is true is set to RailsA.
struct RailPair {
    DirectionMask RailsA;
    DirectionMask RailsB;
};

bool IsValidRail(DirectionMask mask);
bool IsValidPair(DirectionMask mask);
bool IsValidTrack(DirectionMask mask);  // either of the two

// -1 for anything but a single rail.
int GetRailIndex(DirectionMask mask);

// A single rail comes back as RailsA; what holds no rail as two empty masks.
RailPair SplitMask(DirectionMask mask);

// The straight rail that runs in this direction.
constexpr DirectionMask Straight(Direction direction) {
    return direction | direction.Negative();
}

// The track a cell should hold so that it leads towards `required`. A loose end of the old rail is bent that way;
// failing that a switch or crossing is made; as a last resort the cell becomes a straight.
DirectionMask MergedRails(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell, Direction required);

}

}
