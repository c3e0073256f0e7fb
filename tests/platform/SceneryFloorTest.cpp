/*
 * Measures four scenery blocks over a 40 by 40 ground and asks for the lowest bottom under various
 * boxes. Before the measuring, a query finds nothing.
 */
#include "platform/render/pipeline/SceneryFloor.h"

#include "platform/core/SceneObject.h"

#include <gtest/gtest.h>

namespace Branwick {
namespace {

TEST(SceneryFloorTest, FindsTheLowestSceneryUnderABoxOnTheLayersShown) {
    std::list<SceneryBlock> blocks;
    const auto block = [&](const Bounds& box, int layer = 0) {
        blocks.emplace_back().Box = box;
        blocks.back().Layer = layer;
    };
    block({{0, 0, 0}, {4, 3, 4}});
    block({{20, -2, 20}, {24, 1, 24}});
    block({{30, -5, 30}, {34, 1, 34}}, 2);
    // Beyond the measured ground, so it counts at its edge.
    block({{60, -1, 0}, {64, 1, 4}});
    SceneryFloor floor;
    EXPECT_EQ(floor.LowestUnder({{0, 0, 0}, {1, 1, 1}}), std::nullopt);
    // The mask leaves out layer 2, so the block whose bottom is at -5 gives no answer for the box
    // from 31 to 32.
    floor.Measure({{0, -10, 0}, {40, 10, 40}}, blocks, ~MaskOf(2));

    const struct {
        Bounds Box;
        std::optional<float> Lowest;
    } cases[] = {
        {{{1, 5, 1}, {2, 6, 2}}, 0.0f},
        {{{1, 5, 1}, {21, 6, 21}}, -2.0f},
        {{{10, 5, 10}, {12, 6, 12}}, std::nullopt},
        {{{31, 0, 31}, {32, 1, 32}}, std::nullopt},
        {{{38, 0, 1}, {39, 1, 2}}, -1.0f},
        {{{-50, 0, -50}, {-40, 1, -40}}, 0.0f},
    };
    // The box from 1 to 21 spans two blocks and gets the lower of 0 and -2. The one at -50, wholly
    // off the ground, still gets 0, as if it stood at the near corner.
    for (const auto& [box, lowest] : cases)
        EXPECT_EQ(floor.LowestUnder(box), lowest) << box.Min.x << ", " << box.Min.z;
}

}  // namespace
}  // namespace Branwick
