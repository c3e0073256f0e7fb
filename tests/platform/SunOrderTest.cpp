#include "platform/render/pipeline/SunOrder.h"

#include "platform/render/pipeline/Batch.h"
#include "platform/render/pipeline/ShadowDepths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace Branwick {
namespace {

constexpr int MapSide = 64;
constexpr int TileSide = 4;
constexpr int Tiles = MapSide / TileSide;

/// A map of nothing but the casters, each over the texels from `first` up to `end`, which is not part of it.
ShadowDepths MapWith(std::initializer_list<std::tuple<glm::ivec2, glm::ivec2, float>> casters) {
    std::vector<std::uint16_t> nearest(Tiles * Tiles, 0xffff), farthest(Tiles * Tiles, 0xffff);
    for (const auto& [first, end, depth] : casters) {
        for (int y = first.y / TileSide; y < end.y / TileSide; ++y) {
            for (int x = first.x / TileSide; x < end.x / TileSide; ++x) {
                nearest[y * Tiles + x] = static_cast<std::uint16_t>(depth * 65535);
                farthest[y * Tiles + x] = static_cast<std::uint16_t>(depth * 65535);
            }
        }
    }
    return {MapSide, TileSide, std::move(nearest), std::move(farthest)};
}

/// Places are in texels of the map and its depth; the sun looks down the depth.
ShadowLookUp LookUp(float reach = 0) {
    return {glm::scale(Mat4(1.0f), Vec3(1.0f / MapSide, 1.0f / MapSide, 1)), MapSide, {0, 0, -1}, 0, reach};
}

void AddTriangle(Batch& batch, std::array<Vec3, 3> corners, bool facingSun = true) {
    for (const Vec3& corner : corners) {
        batch.Indices.push_back(static_cast<std::uint32_t>(batch.Vertices.size()));
        batch.Vertices.push_back({corner, {0, 0, static_cast<std::int8_t>(facingSun ? -127 : 127), 0}, {}, {}});
    }
}

/// The class of the one triangle of a batch.
SunClass ClassOf(const ShadowDepths& map, std::array<Vec3, 3> corners, float reach = 0, bool facingSun = true) {
    Batch batch;
    AddTriangle(batch, corners, facingSun);
    const SunOrder order = SortBySunlight(batch, LookUp(reach), map);
    for (const SunClass sunlight : SunClasses)
        if (order.Part(sunlight, {0, 3}).Count == 3)
            return sunlight;
    ADD_FAILURE() << "The triangle fell in no class.";
    return SunClass::Mixed;
}

TEST(SunOrderTest, TellsWhatTheSunReachesFromTheMap) {
    // A caster at a quarter of the depth over the texels from 16 up to 32 each way.
    const ShadowDepths map = MapWith({{{16, 16}, {32, 32}, 0.25f}});
    const auto flat = [](float x0, float y0, float x1, float y1, float depth) {
        return std::array{Vec3(x0, y0, depth), Vec3(x1, y0, depth), Vec3(x0, y1, depth)};
    };
    const struct {
        const char* What;
        std::array<Vec3, 3> Corners;
        float Reach;
        bool FacingSun;
        SunClass Expected;
    } cases[] = {
        {"far from the caster", flat(40, 40, 48, 48, 0.5f), 0, true, SunClass::Lit},
        {"under it", flat(20, 20, 26, 26, 0.5f), 0, true, SunClass::Shaded},
        {"half under it", flat(28, 20, 36, 26, 0.5f), 0, true, SunClass::Mixed},
        {"over it", flat(20, 20, 26, 26, 0.1f), 0, true, SunClass::Lit},
        {"turned from the sun", flat(40, 40, 48, 48, 0.5f), 0, false, SunClass::Shaded},
        // A look-up filters the texel half a texel off; a soft or shifted one reaches further.
        {"a texel and a half beside it", flat(33.5f, 20, 40, 26, 0.5f), 0, true, SunClass::Lit},
        {"beside it, looked up softly", flat(33.5f, 20, 40, 26, 0.5f), 2, true, SunClass::Mixed},
        // Its box takes in the caster's corner, which its own edge stays clear of.
        {"with only its box over it",
         {Vec3(30, 40, 0.5f), Vec3(44, 40, 0.5f), Vec3(44, 26, 0.5f)},
         0,
         true,
         SunClass::Lit},
        // Deeper than the caster at its far end, but in front of it wherever they meet.
        {"sloping away beside it",
         {Vec3(30, 16, 0.2f), Vec3(56, 16, 0.6f), Vec3(30, 31, 0.2f)},
         0,
         true,
         SunClass::Lit},
        {"sloping away under it",
         {Vec3(20, 16, 0.2f), Vec3(56, 16, 0.6f), Vec3(20, 31, 0.2f)},
         0,
         true,
         SunClass::Mixed},
        {"beyond the map", flat(70, 70, 80, 80, 0.5f), 0, true, SunClass::Lit},
        // Its far corner is clamped to the deepest look-up, but what is looked up over the caster is clamped only
        // after it is interpolated, and lies deeper than the caster there.
        {"running on beyond the deepest look-up",
         {Vec3(8, 16, 0.05f), Vec3(40, 16, 0.05f), Vec3(24, 200, 3.0f)},
         0,
         true,
         SunClass::Mixed},
    };
    for (const auto& [what, corners, reach, facingSun, expected] : cases)
        EXPECT_EQ(ClassOf(map, corners, reach, facingSun), expected) << what;
}

TEST(SunOrderTest, AnyRunOfTheBatchComesToOneRunOfEachClassInItsOwnOrder) {
    const ShadowDepths map = MapWith({{{0, 0}, {32, 64}, 0.25f}});
    Batch batch;
    // Lit on the right half, shaded on the left, mixed across the middle.
    const std::array<float, 7> lefts = {40, 20, 28, 44, 26, 4, 48};
    for (const float left : lefts)
        AddTriangle(batch, {Vec3(left, 8, 0.5f), Vec3(left + 6, 8, 0.5f), Vec3(left, 14, 0.5f)});
    const std::array classes = {SunClass::Lit,   SunClass::Shaded, SunClass::Mixed, SunClass::Lit,
                                SunClass::Mixed, SunClass::Shaded, SunClass::Lit};
    const SunOrder order = SortBySunlight(batch, LookUp(), map);

    for (std::uint32_t first = 0; first < lefts.size(); ++first) {
        for (std::uint32_t end = first; end <= lefts.size(); ++end) {
            for (const SunClass sunlight : SunClasses) {
                std::vector<std::uint32_t> expected;
                for (std::uint32_t triangle = first; triangle < end; ++triangle)
                    if (classes[triangle] == sunlight)
                        expected.insert(expected.end(), &batch.Indices[3 * triangle], &batch.Indices[3 * triangle + 3]);
                const IndexRun part = order.Part(sunlight, {3 * first, 3 * (end - first)});
                ASSERT_LE(part.First + part.Count, order.Indices.size());
                EXPECT_EQ(
                    std::vector(order.Indices.begin() + part.First, order.Indices.begin() + part.First + part.Count),
                    expected)
                    << "triangles " << first << " up to " << end << ", class " << static_cast<int>(sunlight);
            }
        }
    }
}

TEST(SunOrderTest, DepthsOverAWideRectangleComeFromCoarserTiles) {
    const ShadowDepths map = MapWith({{{60, 0}, {64, 4}, 0.5f}});
    const auto nearestOver = [&](glm::ivec2 min, glm::ivec2 max) {
        float nearest = 1;
        map.AllOver(min, max, [&](const ShadowDepths::Tile& tile) {
            nearest = std::min(nearest, tile.Nearest);
            return true;
        });
        return nearest;
    };
    EXPECT_NEAR(nearestOver({0, 0}, {63, 63}), 0.5f, 1e-4);
    EXPECT_NEAR(nearestOver({0, 0}, {59, 63}), 0.5f, 1e-4) << "a coarse tile takes in its neighbours";
    EXPECT_NEAR(nearestOver({50, 8}, {58, 12}), 1.0f, 1e-4);
    EXPECT_NEAR(nearestOver({70, -10}, {90, 2}), 0.5f, 1e-4) << "beyond the map lies its edge";
    EXPECT_THROW(ShadowDepths(MapSide, 3, {}, {}), std::invalid_argument);
}

}  // namespace
}  // namespace Branwick
