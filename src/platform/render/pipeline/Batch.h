#pragma once

#include "platform/core/Math.h"
#include "platform/render/DeviceResource.h"
#include "platform/render/Material.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Branwick {
class Mesh;

/// Seconds that a vertex of a `Shading::Laid` surface takes to drop into place.
inline constexpr float LayingTime = 0.2f;

/// What must be equal for two meshes to share a draw call. Tints and UV offsets go into the vertices instead.
struct Surface {
    Shading Shade = Shading::Lit;
    Blending Blend = Blending::Opaque;
    bool DoubleSided = false;
    bool AlwaysOnTop = false;
    bool CastsShadows = false;
    TextureRef MainTexture;

    bool operator==(const Surface&) const = default;
};

/// One mesh as it is to appear.
struct Placement {
    const Mesh* Shape = nullptr;
    Mat4 ToWorld{1.0f};
    Color Tint = {1, 1, 1, 1};
    Vec2 UvOffset;
};

struct BatchVertex {
    Vec3 Position;
    std::array<std::int8_t, 4> Normal;
    Color32 Color;
    /// The first two components of the first two UV sets.
    Vec4 Uv;
};

/// Many meshes merged for one draw call. Positions are relative to `Origin`, which keeps them precise far from zero.
struct Batch {
    Surface Look;
    Vec3 Origin;
    std::vector<BatchVertex> Vertices;
    std::vector<std::uint32_t> Indices;
    /// Differs after each `Restart`, and between batches.
    std::uint64_t Stamp = 0;
    mutable DeviceSlot Slot;

    void Restart(const Surface& look, const Vec3& origin);
    void Add(const Placement& placement);
};

}  // namespace Branwick
