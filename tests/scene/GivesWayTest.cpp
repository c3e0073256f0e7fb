/*
 * Checks how far a widget must move up or down to clear a set of markers, with no shift when it is
 * already clear or has no room.
 */
#include "scene/canvas/GivesWay.h"

#include <gtest/gtest.h>

namespace Branwick {
namespace {

// Bands share one width, so they differ in height alone.
Rect Band(float bottom, float top) {
    return {{0, bottom}, {10, top}};
}

// With the gap of 4 pixels between a widget and a marker, below a ceiling 100 pixels up.
TEST(GivesWay, TakesTheShorterWayThatClearsEveryMarkerAndStaysOnTheScreen) {
    // For the mover 40 to 50 and the marker 48 to 70, down needs 48 - 4 - 50 = -6 and up 70 + 4 -
    // 40 = 34, so -6 wins.
    const struct {
        const char* Case;
        Rect Mover;
        std::vector<Rect> Markers;
        std::optional<float> Shift;
    } cases[] = {
        {"clear", Band(40, 50), {Band(60, 70), {{20, 40}, {30, 50}}}, std::nullopt},
        {"a marker over its top: down", Band(40, 50), {Band(48, 70)}, -6.0f},
        {"a marker under its bottom: up", Band(40, 50), {Band(20, 42)}, 6.0f},
        {"no room below: up", Band(2, 12), {Band(10, 30)}, 32.0f},
        {"past two markers above, or one below", Band(40, 50), {Band(38, 60), Band(62, 80), Band(10, 20)}, -16.0f},
        {"no room either way", Band(10, 90), {Band(40, 60)}, std::nullopt},
    };
    for (const auto& [name, mover, markers, shift] : cases)
        EXPECT_EQ(GivesWay::ShiftClearOf(mover, markers, 100), shift) << name;
}

}  // namespace
}  // namespace Branwick
