/*
 * Checks curves set by control points: their length, equality, points, directions and nearness.
 * Expected values follow from the Bezier formula, so they can be worked out by hand.
 */
#include "utility/splines/BSpline2.h"
#include "utility/splines/BSpline3.h"

#include <gtest/gtest.h>

namespace Branwick {

TEST(Spline, IsMeasuredAgainAfterAPointMoves) {
    BSpline3 spline({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0});
    EXPECT_NEAR(spline.Length(), 3, 1e-5);
    // The length was already measured as 3, so moving the end must discard that result.
    spline.SetEnd({6, 0, 0});
    EXPECT_NEAR(spline.Length(), 6, 1e-4);
}

TEST(Spline, IsEqualToAnEqualCurveButHashesAsItself) {
    const BSpline3 spline({0, 0, 0}, {1, 2, 0}, {2, 2, 0}, {3, 0, 0});
    const BSpline3 same = spline;
    EXPECT_EQ(spline, same);
    EXPECT_NE(spline.GetHashCode(), same.GetHashCode());
    EXPECT_EQ(spline.GetHashCode(), spline.GetHashCode());
}

TEST(Spline, GivesPointsAndDirectionsAlongABend) {
    const BSpline3 bend({0, 0, 0}, {0, 0, 8}, {8, 0, 16}, {16, 0, 16});
    // The weights are 1, 3, 3, 1 over 8: x is (24 + 16) / 8 = 5 and z is (24 + 48 + 16) / 8 = 11.
    EXPECT_EQ(bend.GetPoint(0.5f), Vec3(5, 0, 11));
    EXPECT_EQ(bend.GetForward(0), Vec3(0, 0, 8));
    // Directions are not unit vectors. This close to the end the answer is the whole last leg,
    // from (8, 0, 16) to (16, 0, 16).
    EXPECT_EQ(bend.GetForward(0.975f), Vec3(8, 0, 0));
    EXPECT_NEAR(bend.GetForward(0.5f).x, 0.9f, 1e-3);
    EXPECT_EQ(bend.GetNormal(0), Vec3(-8, 0, 0));
    EXPECT_EQ(bend.Reversed().GetPoint(0.25f), bend.GetPoint(0.75f));
    EXPECT_TRUE(bend.IsPointOnCurve({5, 0, 11}, 1));
    EXPECT_FALSE(bend.IsPointOnCurve({8, 0, 8}, 1));

    EXPECT_EQ(BSpline2({0, 0, 0}, {0, 4, 0}, {4, 4, 0}).Reversed().GetPoint(0.5f), Vec3(1, 3, 0));
}

TEST(Spline, OfOnePointHoldsOnlyWhatIsStrictlyNearIt) {
    const BSpline3 dot;
    EXPECT_EQ(dot.Length(), 0);
    EXPECT_TRUE(dot.IsPointOnCurve({0.5f, 0, 0}, 1));
    EXPECT_FALSE(dot.IsPointOnCurve({1, 0, 0}, 1));
}

}
