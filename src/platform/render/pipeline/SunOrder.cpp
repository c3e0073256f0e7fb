#include "platform/render/pipeline/SunOrder.h"

#include "platform/render/pipeline/Batch.h"
#include "platform/render/pipeline/ShadowDepths.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace Branwick {
namespace {

/// How far apart the map's depths and those worked out here may lie, in the map's own steps.
constexpr float DepthSlack = 4.0f / 65535;
/// Nearer than this, a look-up counts as the farthest.
constexpr float DeepestLookUp = 0.9999f;
/// A triangle that turns less than this, in square texels, is seen edge on.
constexpr float SmallestTurn = 0.01f;

/// The depth that a triangle's look-ups compare with the map's, which changes evenly across it, as the map is drawn
/// straight along the sun's rays.
struct DepthSlope {
    float Nearest = 0, Farthest = 1;
    /// How it changes per texel each way; unknown when the sun sees the triangle edge on, or when a corner lies beyond
    /// the deepest look-up, which bends it.
    std::optional<Vec2> PerTexel;
    /// A corner of the triangle and its depth there. Measured from it rather than from the map's first corner, a steep
    /// slope loses far less of its few steps to rounding.
    Vec3 Corner{0};

    /// The nearest and the farthest depth of the triangle's look-ups over a rectangle of the map.
    std::pair<float, float> Over(const Vec2& first, const Vec2& last) const {
        if (!PerTexel)
            return {Nearest, Farthest};
        const float base = glm::dot(*PerTexel, first - Vec2(Corner)) + Corner.z;
        const Vec2 across = *PerTexel * (last - first);
        const float low = base + std::min(across.x, 0.0f) + std::min(across.y, 0.0f);
        const float high = base + std::max(across.x, 0.0f) + std::max(across.y, 0.0f);
        return {std::max(low, Nearest), std::min(high, Farthest)};
    }
};

SunClass ClassOf(const Batch& batch, const std::uint32_t* corners, const ShadowLookUp& lookUp,
                 const ShadowDepths& depths) {
    bool facesSun = false;
    const float side = static_cast<float>(lookUp.MapSide);
    std::array<Vec3, 3> at;
    bool beyondDeepest = false;
    for (int corner = 0; corner < 3; ++corner) {
        const BatchVertex& vertex = batch.Vertices[corners[corner]];
        // As the device reads a normal of bytes.
        const Vec3 normal = glm::max(Vec3(vertex.Normal[0], vertex.Normal[1], vertex.Normal[2]) / 127.0f, Vec3(-1));
        facesSun |= glm::dot(normal, lookUp.ToSun) > 0;
        const Vec4 place = lookUp.ToMap * Vec4(vertex.Position + normal * lookUp.Lift, 1);
        beyondDeepest |= place.z > DeepestLookUp;
        at[corner] = Vec3(Vec2(place) * side, std::min(place.z, DeepestLookUp));
    }
    // A face turned from the sun takes none of it, whatever the map says.
    if (!facesSun)
        return SunClass::Shaded;

    const Vec3 low = glm::min(glm::min(at[0], at[1]), at[2]);
    const Vec3 high = glm::max(glm::max(at[0], at[1]), at[2]);
    if (!std::isfinite(low.x + low.y + low.z + high.x + high.y + high.z))
        return SunClass::Mixed;
    // Each look-up is clamped to the deepest after it is interpolated: across a triangle with a corner beyond that,
    // the depth it compares is no plane through the clamped corners, only somewhere between them.
    DepthSlope slope{low.z, high.z, {}, at[0]};
    const Vec3 u = at[1] - at[0], v = at[2] - at[0];
    const float turn = u.x * v.y - u.y * v.x;
    if (std::abs(turn) > SmallestTurn && !beyondDeepest)
        slope.PerTexel = Vec2((u.z * v.y - v.z * u.y) / turn, (v.z * u.x - u.z * v.x) / turn);

    // A filtered look-up at a place reads the two texels either side of it, whose middles lie half a texel off; the
    // reach spreads that further.
    const float reach = lookUp.Reach + 0.5f;
    const float beyond = 2.0f * side;
    const glm::ivec2 first(glm::clamp(glm::floor(Vec2(low) - reach), -beyond, beyond));
    const glm::ivec2 last(glm::clamp(glm::floor(Vec2(high) + reach), -beyond, beyond));
    // Each edge's outward normal and how far out it lies, in texels.
    std::array<Vec3, 3> edges;
    const float winding = turn >= 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 3; ++i) {
        const Vec2 from(at[i]), to(at[(i + 1) % 3]);
        const Vec2 out = Vec2(to.y - from.y, from.x - to.x) * winding;
        edges[i] = Vec3(out, glm::dot(out, from));
    }
    const bool edgeOn = std::abs(turn) <= SmallestTurn;
    bool lit = true, shaded = true;
    // Most triangles lie well clear of anything nearer the sun, or well behind it, which a few coarse tiles tell.
    depths.AllOver(
        first, last,
        [&](const ShadowDepths::Tile& tile) {
            lit &= high.z <= tile.Nearest - DepthSlack;
            shaded &= low.z > tile.Farthest + DepthSlack;
            return lit || shaded;
        },
        2);
    if (lit || shaded)
        return lit ? SunClass::Lit : SunClass::Shaded;

    lit = shaded = true;
    depths.AllOver(first, last, [&](const ShadowDepths::Tile& tile) {
        // The look-ups that may read a texel of the tile lie this close to it.
        const Vec2 near = Vec2(tile.First) - reach, far = Vec2(tile.Last + 1) + reach;
        const auto [nearest, farthest] = slope.Over(near, far);
        const bool litHere = farthest <= tile.Nearest - DepthSlack, shadedHere = nearest > tile.Farthest + DepthSlack;
        // A tile that none of the triangle's look-ups reach cannot tell against it.
        if ((lit && !litHere) || (shaded && !shadedHere)) {
            if (!edgeOn && std::ranges::any_of(edges, [&](const Vec3& edge) {
                    // The corner of the rectangle farthest inside the edge.
                    const Vec2 inmost(edge.x < 0 ? far.x : near.x, edge.y < 0 ? far.y : near.y);
                    return glm::dot(Vec2(edge), inmost) > edge.z;
                }))
                return true;
        }
        lit &= litHere;
        shaded &= shadedHere;
        return lit || shaded;
    });
    return lit ? SunClass::Lit : shaded ? SunClass::Shaded : SunClass::Mixed;
}

}  // namespace

IndexRun SunOrder::Part(SunClass sunlight, const IndexRun& run) const {
    const std::size_t first = run.First / 3, end = (run.First + run.Count) / 3;
    const auto before = [&](std::size_t triangle) {
        switch (sunlight) {
            case SunClass::Lit: return LitBefore[triangle];
            case SunClass::Shaded: return ShadedBefore[triangle];
            case SunClass::Mixed: break;
        }
        return static_cast<std::uint32_t>(triangle) - LitBefore[triangle] - ShadedBefore[triangle];
    };
    const std::uint32_t start = before(first);
    return {Firsts[static_cast<std::size_t>(sunlight)] + 3 * start, 3 * (before(end) - start)};
}

SunOrder SortBySunlight(const Batch& batch, const ShadowLookUp& lookUp, const ShadowDepths& depths) {
    const std::size_t triangles = batch.Indices.size() / 3;
    std::vector<SunClass> classes(triangles);
    SunOrder order;
    order.LitBefore.resize(triangles + 1);
    order.ShadedBefore.resize(triangles + 1);
    std::array<std::uint32_t, SunClasses.size()> counts{};
    for (std::size_t i = 0; i < triangles; ++i) {
        order.LitBefore[i] = counts[0];
        order.ShadedBefore[i] = counts[1];
        classes[i] = ClassOf(batch, &batch.Indices[3 * i], lookUp, depths);
        ++counts[static_cast<std::size_t>(classes[i])];
    }
    order.LitBefore[triangles] = counts[0];
    order.ShadedBefore[triangles] = counts[1];

    std::array<std::uint32_t, SunClasses.size()> next{};
    for (std::size_t c = 1; c < SunClasses.size(); ++c)
        next[c] = next[c - 1] + 3 * counts[c - 1];
    order.Firsts = next;
    order.Indices.resize(3 * triangles);
    for (std::size_t i = 0; i < triangles; ++i) {
        std::uint32_t& at = next[static_cast<std::size_t>(classes[i])];
        std::copy_n(&batch.Indices[3 * i], 3, &order.Indices[at]);
        at += 3;
    }
    return order;
}

}  // namespace Branwick
