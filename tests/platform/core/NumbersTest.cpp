/*
 * Pins down the edges of number conversion: ties, values out of range, and text that is not wholly
 * a number.
 */
#include "platform/core/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Branwick {
namespace {

TEST(NumbersTest, RoundsHalvesToEvenAndSaturates) {
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2, while NAN becomes 0.
    const std::pair<float, int> cases[] = {{0.5f, 0},  {1.5f, 2}, {2.5f, 2},          {-2.5f, -2},
                                           {2.51f, 3}, {NAN, 0},  {1e20f, INT32_MAX}, {-INFINITY, INT32_MIN}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(RoundToInt(value), expected) << value;
}

TEST(NumbersTest, ParsesOnlyWholeFiniteNumbers) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150.f);
    EXPECT_EQ(ParseFloat(FloatToString(0.1f)), 0.1f);
    // The last one has digits only but lies past INT32_MAX.
    for (const char* text : {"", "12a", "1.5", "+-1", "99999999999"})
        EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e99"})
        EXPECT_FALSE(ParseFloat(text)) << text;
}

}
}
