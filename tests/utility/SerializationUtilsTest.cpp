/*
 * Checks that rotations and bounds survive being written as nested number lists and read back,
 * with bounds as minimum then maximum, and that missing components are an error.
 */
#include "utility/text/SerializationUtils.h"

#include <gtest/gtest.h>

namespace Branwick {
namespace {

using namespace SerializationUtils;

TEST(SerializationUtilsTest, GeometryComesBackAndAShortListIsRefused) {
    const std::vector<Quat> turns{Quat(0.5f, -0.5f, 0.25f, 1)};
    EXPECT_EQ(Deserialize<std::vector<Quat>>(Serialize(turns)), turns);

    const std::string box = Serialize(Bounds{{1, 2, 3}, {4, 5, 6.5f}});
    EXPECT_EQ(box, "[[1.0,2.0,3.0],[4.0,5.0,6.5]]");
    EXPECT_EQ(Deserialize<Bounds>(box).Max, Vec3(4, 5, 6.5f));
    EXPECT_ANY_THROW(Deserialize<Vec3>("[1,2]"));
}

}
}
