/*
 * Cuts the terrain into chunks and keeps one pooled object for each. Adding the terrain and each
 * later change take the same path: set the number of chunks, give each its place and size, rebuild
 * it, then fit the sun's shadow area to the ground's heights. Removal hands every chunk back to
 * the pool.
 */
#include "scene/terrain/TerrainReplica.h"

#include "game_state/rules/TerrainModelUtils.h"
#include "platform/render/Light.h"
#include "scene/level/LevelLoader.h"
#include "scene/terrain/TerrainObject.h"
#include "utility/scene/Pool.h"

#include <algorithm>

namespace Branwick::inline Client {
namespace {

/// How far beyond the grid, and above its highest point, shadows are still drawn.
constexpr float ShadowMargin = 2;
constexpr float ShadowHeadroom = 4;

}  // namespace

void TerrainReplica::ReplicaAdded(TerrainModel& terrain, BWModel&) {
    RegenerateChunks(terrain);
}

void TerrainReplica::PropertyChanged(TerrainModel& terrain, BWModel& model) {
    RegenerateChunks(terrain);
    // Raised after the rebuild, so that listeners find the chunks already showing the new ground.
    if (LevelLoader::IsEditing())
        GroundEdited.Raise(model);
}

void TerrainReplica::ReplicaRemoved(BWModel&) {
    KeepChunks(0);
}

void TerrainReplica::RegenerateChunks(const TerrainModel& terrain) {
    // Rounds up, so that a part chunk still gets an object: a width of 20 gives (20 + 7) / 8 = 3.
    const int perSide = (terrain.Width.V() + ChunkSize - 1) / ChunkSize;
    KeepChunks(static_cast<std::size_t>(perSide) * static_cast<std::size_t>(perSide));
    for (int i = 0; i < perSide * perSide; ++i) {
        TerrainObject& chunk = *_terrainChunks[i];
        // With 3 to a side, chunk 5 starts at x = 16, y = 8, and in a width of 20 it is cut to
        // min(8, 20 - 16) = 4 cells wide. Place and size are set ahead of Rebuild, which is handed
        // only the terrain.
        chunk.ChunkX = i % perSide * ChunkSize;
        chunk.ChunkY = i / perSide * ChunkSize;
        chunk.ChunkWidth = std::min(ChunkSize, terrain.Width.V() - chunk.ChunkX);
        chunk.ChunkHeigh = std::min(ChunkSize, terrain.Height.V() - chunk.ChunkY);
        chunk.Rebuild(terrain);
    }
    FitSun(terrain);
}

void TerrainReplica::KeepChunks(std::size_t count) {
    // Shrinks and grows at the end only, so the chunks that stay keep their index.
    for (; _terrainChunks.size() > count; _terrainChunks.pop_back())
        Pool::Release(_terrainChunks.back());
    while (_terrainChunks.size() < count)
        _terrainChunks.emplace_back(Pool::Instantiate<TerrainObject>(TerrainObject::Template()));
}

void TerrainReplica::FitSun(const TerrainModel& terrain) {
    Bounds ground{Vec3(0), Vec3(terrain.Width.V(), 0, terrain.Height.V())};
    // Runs to the width and height inclusive, as heights belong to the corners of cells: 20 cells
    // have 21 corners in a row.
    for (int y = 0; y <= terrain.Height.V(); ++y)
        for (int x = 0; x <= terrain.Width.V(); ++x)
            ground.Include(
                Vec3(x, static_cast<float>(TerrainModelUtils::GetLevel(terrain, x, y)) * TerrainModel::LevelHeight, y));

    Object().SetEuler(Light::DefaultEuler);
    Object().FindOrAdd<Light>().ShadowArea = Bounds{ground.Min - Vec3(ShadowMargin, 0, ShadowMargin),
                                                    ground.Max + Vec3(ShadowMargin, ShadowHeadroom, ShadowMargin)};
}

}  // namespace Branwick::inline Client
