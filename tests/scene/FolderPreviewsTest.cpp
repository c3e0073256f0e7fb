#include "scene/vendors/folder/FolderPreviews.h"

#include "platform/io/Files.h"
#include "support/RuntimeTest.h"
#include "support/StepWhileWaiting.h"

#include <gmock/gmock.h>

namespace Branwick {
namespace {

class FolderPreviewsTest : public RuntimeTest {
protected:
    /// The picture of item 1 at that size, or none; fails the test when none comes.
    TextureRef Get(std::array<int, 2> size) {
        TextureRef picture;
        bool answered = false;
        Previews.Get(TempFolder(), "1/preview.png", size, [&](const TextureRef& got) {
            picture = got;
            answered = true;
        });
        EXPECT_FALSE(answered) << "the frame does not wait for it";
        EXPECT_TRUE(StepWhileWaitingFor([&] { return answered; }));
        return picture;
    }

    FolderPreviews Previews;
};

// Each row decoded the largest pictures on the frame and kept them whole: a page of them took seconds and a gigabyte.
TEST_F(FolderPreviewsTest, ALargePictureIsDecodedOffTheFrameAtTheSizeItIsDrawnAndFewAreKept) {
    EXPECT_EQ(Get({117, 66}), nullptr) << "without a picture";
    Bitmap large(2048, 1024, {40, 90, 200});
    for (int x = 0; x < 1024; ++x)
        for (int y = 0; y < 1024; ++y)
            large.At(x, y) = {200, 40, 40};
    Files::Write(TempFolder() / "1" / "preview.png", large.EncodePng());

    const TextureRef row = Get({117, 66});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Width(), 117);
    EXPECT_EQ(row->Height(), 66);
    EXPECT_EQ(row->Picture().At(10, 30).r, 200) << "the left half";
    EXPECT_EQ(row->Picture().At(100, 30).b, 200) << "the right half";
    EXPECT_EQ(Get({117, 66}), row) << "a picture asked for again is kept";
    EXPECT_EQ(Get({5000, 5000})->Width(), FolderPreviews::LargestSide);

    for (int side = 600; side <= 1000; side += 100)
        Get({side, side});
    EXPECT_LE(Previews.KeptBytes(), FolderPreviews::MostKeptBytes);
    EXPECT_NE(Get({117, 66}), row) << "the oldest went first";

    Files::Write(TempFolder() / "1" / "preview.png", Bitmap(64, 32).EncodePng());
    EXPECT_EQ(Get({117, 66})->Width(), 64) << "a new picture under the same name, which is not made larger";

    // More are asked for at once than are decoded at once, the same one twice among them: each is answered.
    std::vector<int> widths;
    for (const int width : {10, 11, 12, 13, 12, 14})
        Previews.Get(TempFolder(), "1/preview.png", {width, 8},
                     [&](const TextureRef& picture) { widths.push_back(picture ? picture->Width() : 0); });
    ASSERT_TRUE(StepWhileWaitingFor([&] { return widths.size() == 6; }));
    std::ranges::sort(widths);
    EXPECT_THAT(widths, testing::ElementsAre(10, 11, 12, 12, 13, 14));
}

}
}
