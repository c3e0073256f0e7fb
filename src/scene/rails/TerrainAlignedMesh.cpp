/*
 * Bends a flat track model to the heights of a cell's corners and writes the timing of its laying
 * animation into the second UV set. UpdateMesh reads the public fields, so they must be set before
 * it is called. Each run recomputes the vertices from the untouched original, which keeps repeated
 * calls from adding up.
 */
#include "scene/rails/TerrainAlignedMesh.h"

#include "game_state/model/TerrainModel.h"
#include "game_state/rules/RailsUtils.h"
#include "platform/render/MeshRenderer.h"

namespace Branwick::inline Client {
namespace {

// The texture's left edge is for the bed, which is there from the start, and above it for parts that come late when
// the piece is laid backwards.
constexpr float BedWidth = 0.125f;
constexpr float BedHeight = 0.75f;

}  // namespace

void TerrainAlignedMesh::UpdateMesh() {
    // The first call keeps the shared mesh as the source and gives the renderer a private copy, so
    // bending one piece leaves others with the same model alone.
    if (!_original) {
        auto& renderer = Object().Get<MeshRenderer>();
        _original = renderer.SharedMesh();
        _mesh = std::make_shared<Mesh>(*_original);
        renderer.SetMesh(_mesh);
    }

    for (std::size_t i = 0; i < _original->Positions.size(); ++i) {
        const Vec3& vertex = _original->Positions[i];
        const Vec4& uv = _original->Uvs[0][i];
        _mesh->Positions[i].z = vertex.z + LevelAt(vertex) * TerrainModel::LevelHeight + Lift;
        _mesh->Uvs[0][i] = uv + UvCorrection;
        if (AnimationType != RailsBenderAnimationType::None) {
            _mesh->Uvs[1][i].x = PhaseOf(uv, _original->Uvs[1][i].x);
            _mesh->Uvs[1][i].y = AnimationTime;
        }
    }
    _mesh->Changed();
}

float TerrainAlignedMesh::LevelAt(const Vec3& vertex) const {
    using namespace RailsUtils;
    const auto [sw, se, nw, ne] =
        std::array{float(SurfacePoints.X), float(SurfacePoints.Y), float(SurfacePoints.Z), float(SurfacePoints.W)};
    const float straight = vertex.x + 0.5f;
    // Runs from 0 in the south-west to 1 in the north-east: x = 0.5, y = -0.5 gives 2 / 2 = 1.
    const float diagonal = std::abs(vertex.x + 1 - vertex.y) / 2;

    if (Mask == Direction_N_S)
        return Lerp(nw, sw, straight);
    if (Mask == Direction_E_W)
        return Lerp(sw, se, straight);
    if (Mask == Direction_SW_NE)
        return Lerp(sw, ne, diagonal);
    if (Mask == Direction_SE_NW)
        return Lerp(nw, se, diagonal);
    // Curves only lie on flat cells.
    return sw;
}

float TerrainAlignedMesh::PhaseOf(const Vec4& uv, float progress) const {
    // The bed's phase is the negated start time, so the two stored values sum to zero. The test
    // uses the uncorrected UV, so the chosen look does not affect it.
    if (uv.x < BedWidth && uv.y < BedHeight)
        return -AnimationTime;
    if (AnimationType == RailsBenderAnimationType::Forward)
        return progress * AnimationLength;
    const bool late = uv.x < BedWidth && uv.y > BedHeight;
    // Backwards, a vertex at progress 0.25 gets 0.25 - 0.0625 = 0.1875 seconds, and a late part
    // 0.125 more.
    return AnimationLength - progress * AnimationLength + (late ? AnimationLength / 2 : 0);
}

}  // namespace Branwick::inline Client
