#include "platform/render/Bitmap.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Branwick {
namespace {

TEST(BitmapTest, SurvivesPngAndRefusesWhatIsDamagedOrHuge) {
    Bitmap original(3, 2, {10, 20, 30, 40});
    original.At(2, 1) = {255, 0, 0};
    std::vector<std::uint8_t> png = original.EncodePng();
    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(png).value().Pixels(), original.Pixels()));

    EXPECT_FALSE(Bitmap::Decode({}));
    EXPECT_FALSE(Bitmap::Decode(std::span(png).first(40)));
    png[17] = 0x7f;  // The width's second byte.
    EXPECT_FALSE(Bitmap::Decode(png));
}

TEST(BitmapTest, AnSvgIsDrawnAtTheSizeAskedWithItsTopInTheLastRow) {
    const auto picture = Bitmap::RasteriseSvg(
        R"(<svg width="4" height="4" viewBox="0 0 4 4"><rect width="4" height="2" fill="#00ff00"/></svg>)", 32, 32);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 32);
    EXPECT_EQ(picture->At(5, 30), Color32(0, 255, 0));
    EXPECT_EQ(picture->At(5, 1).a, 0);
}

TEST(BitmapTest, ScalesBilinearly) {
    Bitmap ramp(2, 1, {0, 0, 0});
    ramp.At(1, 0) = {200, 0, 0};
    const Bitmap wide = ramp.Scaled(4, 2);
    for (const auto& [x, red] : {std::pair(0, 0), {1, 50}, {2, 150}, {3, 200}})
        EXPECT_EQ(wide.At(x, 1).r, red);
}

}  // namespace
}  // namespace Branwick
