// Where placed objects stand and which cells they cover, block or flood.
#pragma once

#include "game_state/Fwd.h"
#include "platform/core/Math.h"
#include "utility/grid/Vector2I.h"

#include <span>
#include <vector>

namespace Branwick::inline Shared {

namespace LevelObjectModelUtils {

struct GridPlacement {
    Vector2I Cell;
    Vec3 Offset{};
};

// The footprint, column by column from the south-west. What lies outside the terrain is left out.
std::vector<int> GetAffectedCellIndices(const LevelObjectModel& object, const LevelObjectParameters& parameters,
                                        const TerrainModel& terrain);
std::vector<Vector2I> GetAffectedCells(const LevelObjectModel& object, const LevelObjectParameters& parameters,
                                       const TerrainModel& terrain);

// Snaps to 0, 90, 180 or 270 degrees, unless the template turns freely.
float NormalizeAngle(float angle, const LevelObjectParameters& parameters);

// The cell and offset nearest to a world position that the template's tolerance allows.
// With adjustAltitude the object is set on the ground.
GridPlacement GetBestPosition(const TerrainModel& terrain, const LevelObjectParameters& parameters, Vec3 position,
                              float rotation, bool adjustAltitude);

// The world position of an object so placed: the centre of its footprint, on the ground, plus the offset.
Vec3 GetPosition(const TerrainModel& terrain, const LevelObjectParameters& parameters, Vector2I cell, float angle,
                 Vec3 offset);

// Each object once, in the order of Objects. An object of an unknown template covers nothing.
std::vector<LevelObjectModel*> GetObjectsOnCells(BWModel& model, const ConfigurationHolder& controller,
                                                 std::span<const Vector2I> cells);
std::vector<LevelObjectModel*> GetObjectsOnCell(BWModel& model, const ConfigurationHolder& controller, Vector2I cell);

// Indices of the cells where objects block building, and of those under objects the player may remove.
// An index may appear more than once.
std::vector<int> GetBlockedCells(const BWModel& model, const ConfigurationHolder& controller);
std::vector<int> GetDeletableCells(const BWModel& model, const ConfigurationHolder& controller);

// Floods the cells of a water-like object that dip below its surface, which takes their track away.
void MakeRailsFloodedUnderLevelObject(BWModel& model, const LevelObjectParameters& parameters,
                                      const LevelObjectModel& object);
void RecalculateFloodedCells(BWModel& model, const ConfigurationHolder& controller);

}

}
