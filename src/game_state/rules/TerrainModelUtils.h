// Converts between cells, indices and world positions, and reads the ground. Reads outside the terrain give a neutral
// or clamped value, never an error.
#pragma once

#include "game_state/model/TerrainModel.h"
#include "platform/core/Math.h"
#include "utility/grid/Vector4I.h"

namespace Branwick::inline Shared {

namespace TerrainModelUtils {

inline bool IsCellValid(const TerrainModel& terrain, Vector2I cell) {
    return cell.X >= 0 && cell.X < terrain.Width.V() && cell.Y >= 0 && cell.Y < terrain.Height.V();
}

// -1 outside the terrain.
inline int GetCellIndex(const TerrainModel& terrain, Vector2I cell) {
    return IsCellValid(terrain, cell) ? cell.X + cell.Y * terrain.Width.V() : -1;
}
inline int GetCellIndex(const TerrainModel& terrain, int x, int y) {
    return GetCellIndex(terrain, {x, y});
}

Vector2I GetCell(const TerrainModel& terrain, int index);
Vector2I GetCell(Vec3 position);
Vector2I GetCell(float x, float z);

bool IsVertexValid(const TerrainModel& terrain, Vector2I vertex);
// Checks no bounds.
int GetVertexIndex(const TerrainModel& terrain, int x, int y);

// Both clamp the coordinates to the terrain.
int GetLevel(const TerrainModel& terrain, int x, int y);
int GetTextureIndex(const TerrainModel& terrain, int x, int y);

// A cell's four corner levels. During play they come from GameCaches, and follow a change of the ground only once
// the cache has been told.
Vector4I GetSurfaceLevels(const TerrainModel& terrain, Vector2I cell);
Vector4I GetSurfaceLevels(const TerrainModel& terrain, int index);

int LowestCorner(const Vector4I& levels);
int HighestCorner(const Vector4I& levels);

// At the height of the cell's south-west corner.
Vec3 GetCellCenter(const TerrainModel& terrain, int x, int y);

// The ground's height at a world point: its cell's corners blended bilinearly.
float GetMeshHeight(const TerrainModel& terrain, float x, float z);
Vec3 GetPointOnSurface(const TerrainModel& terrain, float x, float z);
Vec3 GetPointOnSurface(const TerrainModel& terrain, Vec3 point);
// Of a vertex; cached like the corner levels.
Vec3 GetPointOnSurface(const TerrainModel& terrain, int x, int z);

}

}
