#include "platform/render/pipeline/DrawnOver.h"

#include "platform/render/FlatBatch.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <vector>

namespace Branwick {
namespace {

constexpr glm::ivec2 ImageSize{640, 360};

/// The areas that would be copied back, in pixels.
struct Copies {
    explicit Copies(const DrawnOver& drawn) {
        drawn.ForEachArea([&](glm::ivec2 min, glm::ivec2 max) { Areas.push_back({Vec2(min), Vec2(max)}); });
    }

    bool Include(const Vec2& pixel) const {
        return std::ranges::any_of(Areas, [&](const Rect& area) {
            return glm::all(glm::greaterThanEqual(pixel, area.Min)) && glm::all(glm::lessThan(pixel, area.Max));
        });
    }

    float Pixels() const {
        float pixels = 0;
        for (const Rect& area : Areas)
            pixels += area.Width() * area.Height();
        return pixels;
    }

    std::vector<Rect> Areas;
};

/// A band three pixels wide from one point to another, as the interface draws a line.
FlatBatch Line(const Vec2& from, const Vec2& to) {
    const Vec2 across = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * 1.5f;
    const std::array<FlatVertex, 4> corners = {FlatVertex{from - across, {}, {}}, FlatVertex{from + across, {}, {}},
                                               FlatVertex{to + across, {}, {}}, FlatVertex{to - across, {}, {}}};
    const std::array<std::uint32_t, 6> indices = {0, 1, 2, 0, 2, 3};
    FlatBatch batch;
    batch.Add(nullptr, corners, indices);
    return batch;
}

TEST(DrawnOverTest, ALineAcrossTheImageMarksTheCellsItCrossesRatherThanItsBox) {
    // On the screen in pixels, and the same line in the world, seen through a lens that maps it onto the screen.
    const Mat4 toClip = glm::ortho(0.0f, static_cast<float>(ImageSize.x), 0.0f, static_cast<float>(ImageSize.y));
    for (const bool inWorld : {false, true}) {
        DrawnOver drawn;
        drawn.Restart(ImageSize.x, ImageSize.y);
        const Vec2 from(20, 30), to(610, 340);
        drawn.Mark(Line(from, to), toClip, inWorld);
        const Copies copies(drawn);

        for (float along = 0; along <= 1; along += 0.01f)
            for (const float side : {-1.4f, 0.0f, 1.4f}) {
                const Vec2 pixel = glm::mix(from, to, along) + glm::normalize(Vec2(-310, 590)) * side;
                ASSERT_TRUE(copies.Include(pixel)) << inWorld << ": " << pixel.x << ", " << pixel.y;
            }
        EXPECT_LT(copies.Pixels(), 0.25f * (to.x - from.x) * (to.y - from.y)) << inWorld;
    }
}

// What the overlay hides whole is not copied under it, but it is the next time, when the overlay may have moved.
TEST(DrawnOverTest, CellsUnderWhatHidesThemAreLeftUntilTheNextCopy) {
    DrawnOver drawn;
    drawn.Restart(ImageSize.x, ImageSize.y);
    drawn.Mark(Vec2(0), Vec2(300, 200));
    // The cover reaches half into the cells at its edges, which show round it and are copied.
    const std::array hidden = {Rect{{48, 48}, {240, 176}}};
    drawn.SetAside(hidden);

    const struct {
        Vec2 Pixel;
        bool CopiedNow;
    } cases[] = {{{10, 10}, true},    {{50, 50}, true},   {{70, 70}, false},
                 {{200, 150}, false}, {{230, 150}, true}, {{290, 190}, true}};
    const Copies now(drawn);
    for (const auto& [pixel, copied] : cases)
        EXPECT_EQ(now.Include(pixel), copied) << pixel.x << ", " << pixel.y;

    drawn.Restart(ImageSize.x, ImageSize.y);
    const Copies next(drawn);
    for (const auto& [pixel, copied] : cases)
        EXPECT_EQ(next.Include(pixel), !copied) << pixel.x << ", " << pixel.y;

    // Once copied, they are not again.
    drawn.Restart(ImageSize.x, ImageSize.y);
    EXPECT_TRUE(Copies(drawn).Areas.empty());
}

}  // namespace
}  // namespace Branwick
