#pragma once

#include "platform/core/Math.h"
#include "platform/render/pipeline/DrawList.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Branwick {
struct Batch;
class ShadowDepths;

/// How the scenery's shadow map lights a triangle of the scenery: the sun reaches all of it, none of it, or some.
/// Only the last needs its shadow looked up.
enum class SunClass : std::uint8_t { Lit, Shaded, Mixed };
inline constexpr std::array SunClasses = {SunClass::Lit, SunClass::Shaded, SunClass::Mixed};

/// How a surface looks its shadow up, which the triangles' classes must hold for.
struct ShadowLookUp {
    /// From a vertex's place in its batch to the map's texture coordinates and depth.
    Mat4 ToMap{1.0f};
    /// Texels a side of the map.
    int MapSide = 0;
    /// A unit vector towards the sun, in the world.
    Vec3 ToSun;
    /// How far along its normal a vertex looks its shadow up.
    float Lift = 0;
    /// Texels round each triangle that a look-up may reach beyond it: its filter, softening and jitter.
    float Reach = 0;
};

/// A batch's triangles sorted by their class, each class in their own order, so that any run of the batch's own
/// indices comes to one run of these for each class.
struct SunOrder {
    std::vector<std::uint32_t> Indices;
    /// Where each class begins in `Indices`.
    std::array<std::uint32_t, SunClasses.size()> Firsts{};
    /// For each of the batch's own triangles and one past the last, how many lit and how many shaded come before it.
    std::vector<std::uint32_t> LitBefore, ShadedBefore;

    /// Those of the class among the run of the batch's own indices, which begin and end at triangles.
    IndexRun Part(SunClass sunlight, const IndexRun& run) const;
};

/// The classes of the batch's triangles under the map whose depths are known.
SunOrder SortBySunlight(const Batch& batch, const ShadowLookUp& lookUp, const ShadowDepths& depths);

}  // namespace Branwick
