#include "platform/render/pipeline/ScreenPatches.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <random>

namespace Branwick {
namespace {

/// The share of the screen that the patches' triangles cover.
float Area(const std::vector<Vec2>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 5 < triangles.size(); i += 6) {
        const Vec2 size = glm::abs(triangles[i + 2] - triangles[i]);
        area += size.x * size.y;
    }
    return area / 4;
}

/// Points are given in clip space, with the eye at the origin.
struct Patches {
    explicit Patches(std::initializer_list<std::vector<Vec3>> shapes) {
        for (const auto& points : shapes)
            Patched.Cover(points);
        Triangles = Patched.Triangles();
    }

    bool Covers(const Vec2& point) const {
        for (std::size_t i = 0; i + 5 < Triangles.size(); i += 6) {
            const Vec2 min = glm::min(Triangles[i], Triangles[i + 2]), max = glm::max(Triangles[i], Triangles[i + 2]);
            if (glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max)))
                return true;
        }
        return false;
    }

    float Area() const { return Branwick::Area(Triangles); }

    ScreenPatches Patched{Mat4(1.0f), Vec3(0)};
    std::vector<Vec2> Triangles;
};

TEST(ScreenPatchesTest, CoversAllOfEachHullButLittleOfTheBoxRoundIt) {
    // A thin band across the screen from corner to corner, and a small square apart from it.
    const std::vector<Vec3> band = {
        {-0.9f, -0.8f, 0}, {-0.8f, -0.9f, 0}, {0.9f, 0.8f, 0}, {0.8f, 0.9f, 0}, {0.0f, 0.0f, 0.5f}};
    const std::vector<Vec3> square = {{0.5f, -0.6f, 0}, {0.6f, -0.6f, 0}, {0.6f, -0.5f, 0}, {0.5f, -0.5f, 0}};
    const Patches patches{band, square};

    std::mt19937 random(7);
    std::uniform_real_distribution<float> share(0, 1);
    for (int i = 0; i < 2000; ++i) {
        const float along = share(random), across = share(random);
        const Vec2 inBand = glm::mix(glm::mix(Vec2(-0.9f, -0.8f), Vec2(-0.8f, -0.9f), across),
                                     glm::mix(Vec2(0.8f, 0.9f), Vec2(0.9f, 0.8f), across), along);
        ASSERT_TRUE(patches.Covers(inBand)) << inBand.x << ", " << inBand.y;
        ASSERT_TRUE(patches.Covers(glm::mix(Vec2(0.5f, -0.6f), Vec2(0.6f, -0.5f), Vec2(along, across))));
    }
    EXPECT_FALSE(patches.Covers({0.7f, -0.7f}));
    EXPECT_FALSE(patches.Covers({-0.5f, 0.5f}));
    // The box round the band is four fifths of the screen; the band and its cells take less than a fifth.
    EXPECT_LT(patches.Area(), 0.2f);

    // No cell is given twice.
    std::vector<std::pair<float, float>> corners;
    for (std::size_t i = 0; i < patches.Triangles.size(); i += 6)
        corners.emplace_back(patches.Triangles[i].x, patches.Triangles[i].y);
    std::ranges::sort(corners);
    EXPECT_EQ(std::ranges::adjacent_find(corners), corners.end());
}

TEST(ScreenPatchesTest, TakesEdgeCasesOfTheHull) {
    const struct {
        const char* Case;
        std::vector<Vec3> Points;
        float LeastArea, MostArea;
    } cases[] = {
        {"one point", {{0.1f, 0.1f, 0}}, 0.0001f, 0.001f},
        {"points on a line", {{-0.5f, 0.2f, 0}, {0.0f, 0.2f, 0}, {0.5f, 0.2f, 0}}, 0.005f, 0.03f},
        {"the same point thrice", {{0.3f, 0.3f, 0}, {0.3f, 0.3f, 0}, {0.3f, 0.3f, 0}}, 0.0001f, 0.001f},
        {"off the screen", {{2, 2, 0}, {3, 2, 0}, {3, 3, 0}}, 0, 0},
        {"far beyond the screen", {{-1e30f, -1e30f, 0}, {1e30f, -1e30f, 0}, {0, 1e30f, 0}}, 0.9999f, 1.0001f},
        {"round the screen", {{-9, -9, 0}, {9, -9, 0}, {0, 9, 0}}, 0.9999f, 1.0001f},
        {"partly off the screen", {{0.5f, 0.5f, 0}, {3, 0.5f, 0}, {3, 3, 0}, {0.5f, 3, 0}}, 0.0625f, 0.07f},
    };
    for (const auto& [name, points, least, most] : cases) {
        const Patches patches{points};
        EXPECT_GE(patches.Area(), least) << name;
        EXPECT_LE(patches.Area(), most) << name;
    }

    // A point behind the eye could be anywhere on the screen.
    ScreenPatches behind(glm::perspective(1.0f, 1.0f, 0.1f, 10.0f), Vec3(0));
    behind.Cover(std::vector<Vec3>{{0, 0, -1}, {0, 0, 1}});
    EXPECT_NEAR(Area(behind.Triangles()), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace Branwick
