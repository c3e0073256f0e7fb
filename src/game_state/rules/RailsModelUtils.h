// Reads the track of a cell, shapes the curve a train rides through it, and derives the decks of bridges and tunnels
// from their pieces.
#pragma once

#include "game_state/Fwd.h"
#include "utility/grid/DirectionMask.h"
#include "utility/grid/Vector4I.h"
#include "utility/splines/BSpline3.h"

#include <cstdint>
#include <optional>

namespace Branwick::inline Shared {

namespace RailsModelUtils {

inline constexpr DirectionMask VerticalMask = Direction::N | Direction::S;

// Outside the terrain these give the empty mask, false or zeros.
DirectionMask GetRails(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell);
bool GetArrowState(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell);
DirectionMask GetUndeletable(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell);
DirectionMask GetBridgeMask(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell);
DirectionMask GetTunnelMask(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell);
Vector4I GetBridgeSurfaceLevels(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell);
Vector4I GetTunnelSurfaceLevels(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell);

// Sets the switch of a cell inside the terrain to one of its two rails.
void SetArrowDirection(const TerrainModel& terrain, RailsModel& rails, Vector2I cell, DirectionMask mask);

// The rail that the cell's switch selects, or with `alternative` the other one. A single rail is always itself.
DirectionMask GetSingleDirectionRails(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell,
                                      bool alternative);

// Where track leaves the cell in a direction: the middle of an edge, or a corner.
Vec3 GetSurfacePoint(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell, Direction direction,
                     bool onBridge, bool inTunnel);

// The curve of a single rail, from the end at inDirection to the other.
BSpline3 GetSingleRailsCurve(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell, Direction inDirection,
                             DirectionMask mask, bool onBridge, bool inTunnel);
BSpline3 GetSingleRailsCurve(const TerrainModel& terrain, const RailsModel& rails, const VagonModel& vehicle);

// What the curve of a single rail is kept under: the same key always stands for the same curve while the generation
// below stays the same. None for a cell far off any terrain, whose curve is worked out each time.
std::optional<std::uint64_t> GetRailCurveKey(Vector2I cell, Direction inDirection, DirectionMask mask, bool onBridge,
                                             bool inTunnel);

// Changes whenever the kept curves are forgotten, as they are when the ground, a bridge or a tunnel changes: a curve
// copied out of them holds for as long as this stays the same.
std::uint64_t RailCurvesGeneration(const TerrainModel& terrain, const RailsModel& rails);

// Whether a rail gives way to a new one that shares an end with it: so when its other end leads nowhere.
bool ShouldReplaceRails(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell, DirectionMask oldRails,
                        DirectionMask newRails);

// Lays a deck for every group of bridge or tunnel pieces and every lowered drawbridge; with `clean`, in place of the
// old.
void RecalculateBridgesAndTunnels(bool clean, BWModel& model, const ConfigurationHolder& controller);

// Lays one deck and makes the track at its two approaches undeletable.
void RecalculateBridge(BWModel& model, Vector2I startCell, Vector2I endCell, bool isTunnel);

}

}
