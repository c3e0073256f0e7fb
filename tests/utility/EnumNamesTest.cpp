/*
 * Checks that names, parsing and the member list follow the enum's real values, gaps and
 * duplicates included.
 */
#include "utility/text/EnumNames.h"

#include <gtest/gtest.h>

namespace Branwick {

BRANWICK_ENUM(TestAspect, Stop, Caution = 7, Clear, Dark = -1, Warning = 7)

TEST(EnumNames, FollowsTheValuesTheCompilerGives) {
    EXPECT_EQ(EnumName(TestAspect::Clear), "Clear");
    // Caution and Warning are both 7, and the name declared first wins.
    EXPECT_EQ(EnumName(TestAspect::Warning), "Caution");
    EXPECT_EQ(EnumName(TestAspect(3)), "");
    EXPECT_EQ(ParseEnum<TestAspect>("Warning"), TestAspect::Caution);
    EXPECT_EQ(ParseEnum<TestAspect>("stop"), std::nullopt);
    EXPECT_EQ(EnumMembers<TestAspect>().size(), 5u);
    EXPECT_EQ(EnumMembers<TestAspect>().front().Name, "Dark");
}

}
