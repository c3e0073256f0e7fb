#pragma once

#include "platform/render/Mesh.h"
#include "utility/grid/DirectionMask.h"
#include "utility/grid/Vector4I.h"
#include "utility/scene/CachedComponentsBehaviour.h"

namespace Branwick::inline Client {

enum class RailsBenderAnimationType { None, Forward, Reverse };

/// Bends its renderer's mesh, modelled for a flat cell, onto a cell's corners. The model has x running east, y south
/// and z up; the x of its second UV set says, from 0 to 1, how far along the piece a vertex lies.
class TerrainAlignedMesh final : public CachedComponentsBehaviour {
public:
    /// Seconds for the laying to run through one piece.
    static constexpr float AnimationLength = 0.25f;
    /// The model's z = 0 floats this far above the ground.
    static constexpr float Lift = 0.035f;

    void UpdateMesh();

    /// Added to the first UV set, to pick another look from the texture.
    Vec4 UvCorrection;
    RailsBenderAnimationType AnimationType = RailsBenderAnimationType::None;
    /// When the laying starts; -1 shows the piece at once.
    float AnimationTime = 0;
    Vector4I SurfacePoints;
    /// The single rail that the piece draws.
    DirectionMask Mask;

private:
    float LevelAt(const Vec3& vertex) const;
    float PhaseOf(const Vec4& uv, float progress) const;

    MeshRef _original;
    MeshRef _mesh;
};

}  // namespace Branwick::inline Client
