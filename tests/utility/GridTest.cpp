/*
 * Fixes the arithmetic of grid vectors and the way directions turn, alone and combined in a mask.
 * A single direction is compared with its place in Direction::All, and the odd values None and
 * Invalid are checked beside the eight real ones.
 */
#include "utility/grid/DirectionMask.h"
#include "utility/grid/Vector4I.h"

#include <gtest/gtest.h>

namespace Branwick {

TEST(Vector2I, DividesTowardsZeroAndClampsToAStep) {
    // Integer division drops the fraction, so -7 / 2 is -3 and not -4.
    EXPECT_EQ(Vector2I(7, -7) / 2, Vector2I(3, -3));
    EXPECT_EQ(Vector2I(-5, 0).Clamped(), Vector2I(-1, 0));
    EXPECT_EQ((2 * Vector2I(2, 1) - Vector2I(1, 3)).ToString(), "3, -1");
}

TEST(Vector4I, IndexesItsFourComponentsOnly) {
    const Vector4I sum = Vector4I(1, 2, 3, 4) + Vector4I(10, 20, 30, 40) - Vector4I(0, 1, 0, 2);
    EXPECT_EQ(sum.ToString(), "11, 21, 33, 42");
    EXPECT_EQ(sum[2], 33);
    EXPECT_THROW(sum[4], std::out_of_range);
    EXPECT_THROW(sum[-1], std::out_of_range);
}

TEST(Direction, TurnsRoundTheCompass) {
    for (std::size_t i = 0; i < 8; ++i) {
        const Direction direction = Direction::All[i];
        // The list runs clockwise, so a turn is a step in it modulo 8, and 6 eighths forward is a
        // quarter turn back.
        const auto turned = [&](std::size_t eighths) { return Direction::All[(i + eighths) % 8]; };
        EXPECT_EQ(direction.NextCW(), turned(1));
        EXPECT_EQ(direction.NextCW4(), turned(2));
        EXPECT_EQ(direction.Negative(), turned(4));
        EXPECT_EQ(direction.NextCCW4(), turned(6));
        EXPECT_EQ(direction.NextCCW(), turned(7));
        EXPECT_EQ(direction.Negative().Delta(), direction.Delta() * -1);
    }
    // None acts as a ninth entry after NW: one step on leaves the list, one back is NW, and four
    // back is S.
    EXPECT_EQ(Direction::None.NextCW(), Direction::Invalid);
    EXPECT_EQ(Direction::None.NextCCW(), Direction::NW);
    EXPECT_EQ(Direction::None.Negative(), Direction::S);
    EXPECT_EQ(Direction::Invalid.Negative(), Direction::Invalid);
}

TEST(Direction, IsFoundOnlyByAnExactMaskOrAUnitStep) {
    // No bit, two bits, a bit beyond None, and all bits: none of them is exactly one direction.
    for (const int mask : {0, 3, 512, -1})
        EXPECT_EQ(Direction::FromMask(mask), Direction::Invalid);
    EXPECT_EQ(Direction::FromMask(256), Direction::None);
    EXPECT_EQ(Direction::FromDelta(0, 0), Direction::None);
    EXPECT_EQ(Direction::FromDelta(2, 0), Direction::Invalid);
    // Clamping turns (5, -3) into (1, -1), a unit step.
    EXPECT_EQ(Direction::FromDelta(Vector2I(5, -3).Clamped()).ToString(), "SE");
}

TEST(DirectionMask, TurnsEveryDirectionAndNamesThem) {
    const DirectionMask mask = Direction::N | Direction::NW;
    EXPECT_EQ(mask.NextCW().ToString(), "N+NE");
    EXPECT_EQ(mask.NextCW4().ToString(), "NE+E");
    // N becomes NW and NW becomes W. The names follow compass order from N, hence W+NW.
    EXPECT_EQ(mask.NextCCW().ToString(), "W+NW");
    EXPECT_EQ(mask.NextCCW4().ToString(), "SW+W");
    EXPECT_EQ(mask.Without(Direction::N).FirstDirection(), Direction::NW);

    const DirectionMask none(Direction::None);
    EXPECT_EQ(none.ToString(), "");
    EXPECT_EQ(none.FirstDirection(), Direction::Invalid);
    // None adds no bit to a mask, so there is nothing to turn, unlike the single direction above.
    EXPECT_TRUE(none.NextCW().IsEmpty());
    EXPECT_FALSE(mask.Contains(Direction::Invalid));
}

}
