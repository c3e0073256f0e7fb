/*
 * Turns world positions into cells and vertices, and works out heights from the levels stored at
 * the vertices. A terrain has one more vertex than it has cells along each axis, so cells and
 * vertices are numbered with different row lengths. Corner levels and the surface points of
 * vertices go through Cached, which fills GameCaches on first use. Heights at other points are
 * blended from the corner levels of one cell.
 */
#include "game_state/rules/TerrainModelUtils.h"

#include "game_state/GameCaches.h"
#include "game_state/LevelHost.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cstdint>

namespace Branwick::inline Shared {

namespace TerrainModelUtils {

namespace {

bool IsKnown(const Vector4I& levels) {
    return levels.X != GameCaches::UnknownLevel;
}

bool IsKnown(const Vec3& point) {
    return point.y != GameCaches::UnknownHeight;
}

// Only a vertex of the terrain has an entry of its own: the index of any other would name somebody else's.
template <class T, class Compute>
T Cached(std::vector<T>& cache, const TerrainModel& terrain, Vector2I vertex, Compute compute) {
    // The value is computed but not stored if the cache does not have exactly one entry per
    // vertex, since the index could then run past its end.
    if (!IsVertexValid(terrain, vertex) || int(cache.size()) != terrain.Levels.Count())
        return compute();

    T& entry = cache[std::size_t(GetVertexIndex(terrain, vertex.X, vertex.Y))];
    // While the level is edited, each read recomputes and overwrites the entry, so reshaped ground
    // shows at once.
    if (!IsKnown(entry) || LevelHost::Current().IsEditing())
        entry = compute();
    return entry;
}

float FractionInCell(float coordinate, int cell) {
    // A point outside the cell counts as lying on its edge: for cell 9, a coordinate of 12.3 gives
    // 1.
    return std::clamp(coordinate - float(cell), 0.0f, 1.0f);
}

float Blend(float from, float to, float fraction) {
    return from + fraction * (to - from);
}

}

Vector2I GetCell(const TerrainModel& terrain, int index) {
    return {index % terrain.Width.V(), index / terrain.Width.V()};
}

Vector2I GetCell(Vec3 position) {
    return GetCell(position.x, position.z);
}

Vector2I GetCell(float x, float z) {
    // Rounding down, not towards zero, puts -0.5 in cell -1 and not in cell 0.
    return {FloorToInt(x), FloorToInt(z)};
}

bool IsVertexValid(const TerrainModel& terrain, Vector2I vertex) {
    return vertex.X >= 0 && vertex.X <= terrain.Width.V() && vertex.Y >= 0 && vertex.Y <= terrain.Height.V();
}

int GetVertexIndex(const TerrainModel& terrain, int x, int y) {
    // With a width of 10, vertex (3, 2) is 3 + 2 * 11 = 25, while cell (3, 2) is 23.
    return x + y * (terrain.Width.V() + 1);
}

int GetLevel(const TerrainModel& terrain, int x, int y) {
    return terrain
        .Levels[GetVertexIndex(terrain, std::clamp(x, 0, terrain.Width.V()), std::clamp(y, 0, terrain.Height.V()))];
}

int GetTextureIndex(const TerrainModel& terrain, int x, int y) {
    const int index =
        GetCellIndex(terrain, std::clamp(x, 0, terrain.Width.V() - 1), std::clamp(y, 0, terrain.Height.V() - 1));
    return std::max(terrain.TextureIndices[index], 0);
}

Vector4I GetSurfaceLevels(const TerrainModel& terrain, Vector2I cell) {
    // The product is taken in 64 bits so that a cell far outside cannot overflow before the range
    // check. An index in range does not prove the cell is inside: at width 10, cell (-1, 1) gives
    // 10, and Cached then computes it from clamped levels without storing it.
    const std::int64_t vertexIndex = cell.X + std::int64_t(cell.Y) * (terrain.Width.V() + 1);
    if (vertexIndex < 0 || vertexIndex >= terrain.Levels.Count())
        return {};

    return Cached(GameCaches::SurfaceLevels, terrain, cell, [&] {
        const Vector2I far = cell + Vector2I(1, 1);
        // The order is south-west, south-east, north-west, north-east, and GetMeshHeight relies on
        // it.
        return Vector4I(GetLevel(terrain, cell.X, cell.Y), GetLevel(terrain, far.X, cell.Y),
                        GetLevel(terrain, cell.X, far.Y), GetLevel(terrain, far.X, far.Y));
    });
}

Vector4I GetSurfaceLevels(const TerrainModel& terrain, int index) {
    return GetSurfaceLevels(terrain, GetCell(terrain, index));
}

int LowestCorner(const Vector4I& levels) {
    return std::min({levels.X, levels.Y, levels.Z, levels.W});
}

int HighestCorner(const Vector4I& levels) {
    return std::max({levels.X, levels.Y, levels.Z, levels.W});
}

Vec3 GetCellCenter(const TerrainModel& terrain, int x, int y) {
    return {float(x) + 0.5f, float(GetLevel(terrain, x, y)) * TerrainModel::LevelHeight, float(y) + 0.5f};
}

float GetMeshHeight(const TerrainModel& terrain, float x, float z) {
    // Beyond the edge the ground goes on at the height of the edge.
    const Vector2I under = GetCell(x, z);
    const Vector2I cell(std::clamp(under.X, 0, terrain.Width.V() - 1), std::clamp(under.Y, 0, terrain.Height.V() - 1));
    const Vector4I corners = GetSurfaceLevels(terrain, cell);
    const float eastwards = FractionInCell(x, cell.X);
    // Corners 0, 2, 2, 4 at a quarter of the way east give 0.5 in the south and 2.5 in the north;
    // halfway between them the level is 1.5.
    const float south = Blend(float(corners.X), float(corners.Y), eastwards);
    const float north = Blend(float(corners.Z), float(corners.W), eastwards);
    return Blend(south, north, FractionInCell(z, cell.Y)) * TerrainModel::LevelHeight;
}

Vec3 GetPointOnSurface(const TerrainModel& terrain, float x, float z) {
    return {x, GetMeshHeight(terrain, x, z), z};
}

Vec3 GetPointOnSurface(const TerrainModel& terrain, Vec3 point) {
    return GetPointOnSurface(terrain, point.x, point.z);
}

Vec3 GetPointOnSurface(const TerrainModel& terrain, int x, int z) {
    // The casts pick the float overload; with ints the lambda would call this function again.
    return Cached(GameCaches::SurfacePoints, terrain, {x, z},
                  [&] { return GetPointOnSurface(terrain, float(x), float(z)); });
}

}

}
