#pragma once

#include "game_state/Fwd.h"
#include "platform/core/Event.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/render/Color32.h"
#include "platform/render/Mesh.h"
#include "scene/Layers.h"
#include "scene/terrain/Randomizer.h"
#include "scene/terrain/TerrainAtlas.h"
#include "utility/grid/Vector2I.h"
#include "utility/scene/CachedComponentsBehaviour.h"

#include <vector>

namespace Branwick::inline Client {

/// One chunk of the ground, to be seen and hit by rays: eight flat triangles to a cell. The grid's outer ring is
/// stretched far outwards, and beyond it the ground runs on, level, for a few sides of the grid, so that no screen's
/// shape sees the world end. Out there it is one calm field of the ground most common along the edge.
class TerrainObject final : public CachedComponentsBehaviour {
public:
    static constexpr int TexturesCountX = TerrainAtlas::TilesPerSide;
    static constexpr int TexturesCountY = TerrainAtlas::TilesPerSide;
    static constexpr int Layer = Layers::Terrain;
    static constexpr Branwick::LayerMask LayerMask = MaskOf(Layer);

    /// How far the ground runs on past the stretched ring, in the grid's longer sides.
    static constexpr float BeyondReach = 4;

    static const ObjectTemplate& Template();
    static const MaterialRef& Material() { return TerrainAtlas::Instance().GroundMaterial(); }

    /// Raised for each new chunk, so that the pointer controllers can put themselves on it.
    static inline Event<SceneObject&> Created;

    /// Leaves the mesh alone when nothing it is made from has changed.
    void Rebuild(const TerrainModel& model);

    /// The ground that the edge of the grid fades into, and that lies beyond it.
    struct OuterGround {
        int Tile = 0;
        int Level = 0;
    };

    /// The first cell, and the size in cells.
    int ChunkX = 0;
    int ChunkY = 0;
    int ChunkWidth = 0;
    int ChunkHeigh = 0;

protected:
    void OnWake() override;

private:
    std::vector<int> SourcesIn(const TerrainModel& model) const;
    void AddCell(const TerrainModel& model, Vector2I cell);
    /// Relative to the chunk.
    void AddVertex(Mesh& mesh, const Vec3& position, const Vec3& normal, Color32 shade, Vec2 uv);
    /// Runs the ground of one outer edge on, as far as `outwards` goes.
    void AddBeyond(const Vec3& from, const Vec3& to, const Vec3& outwards, Color32 shade, Vec2 uv);
    /// Fills the quarter beyond a corner of the grid, between the ground that its two sides run on.
    void AddCornerBeyond(const Vec3& corner, const Vec3& origin, float reach, Color32 shade, Vec2 uv);

    MeshRef _mesh = std::make_shared<Mesh>();
    /// Out past the grid, where nothing is built and no ray stops.
    MeshRef _beyond = std::make_shared<Mesh>();
    Randomizer _rnd;
    OuterGround _calm;
    std::vector<int> _builtFrom;
};

}  // namespace Branwick::inline Client
