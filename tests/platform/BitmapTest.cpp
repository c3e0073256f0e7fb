/*
 * Checks that pictures come back whole from PNG, and that damaged, oversized or needlessly costly
 * files are refused. Crafted files go through Bitmap::Decode, in two tests while SdlRequests
 * stands in for SDL's memory functions and notes the largest block asked for. That shows whether a
 * refusal came before memory was taken for the pixels. The last tests check the drawing of an SVG
 * and the scaling of a picture by the colours of single pixels.
 */
#include "platform/render/Bitmap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/CraftedPictures.h"

namespace Branwick {
namespace {

TEST(BitmapTest, SurvivesPngAndRefusesWhatIsDamagedOrHuge) {
    Bitmap original(3, 2, {10, 20, 30, 40});
    // One corner pixel differs from the fill, so rows or columns in the wrong order would show in
    // the comparison.
    original.At(2, 1) = {255, 0, 0};
    std::vector<std::uint8_t> png = original.EncodePng();
    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(png).value().Pixels(), original.Pixels()));

    EXPECT_FALSE(Bitmap::Decode({}));
    // A PNG's signature and header chunk take 33 bytes, so 40 bytes keep the whole header and end
    // inside the start of the next chunk.
    EXPECT_FALSE(Bitmap::Decode(std::span(png).first(40)));
    // The width goes from 3 to 0x7F0003, which is 8,323,075 columns.
    png[17] = 0x7f;  // The width's second byte.
    EXPECT_FALSE(Bitmap::Decode(png));
}

/// Watches what the decoders ask SDL for. A request beyond a few megabytes is refused, so that a picture which gets
/// that far fails at once instead of taking the machine's memory.
class SdlRequests {
public:
    // The limit is 8,388,608 bytes. A request of exactly that size is still granted; a larger one
    // gets null.
    static constexpr std::size_t Refused = 8U << 20;

    /// The largest block asked for while the call ran.
    static std::size_t LargestDuring(const std::function<void()>& call) {
        // The real functions must be saved before they are replaced, since the hooks call them.
        // For the same reason calls must not be nested: the inner one would save Malloc as
        // _malloc, and Malloc would then call itself without end. SDL's own free function stays in
        // place throughout, so a block granted during the call can be freed after it.
        SDL_GetMemoryFunctions(&_malloc, &_calloc, &_realloc, &_free);
        _largest = 0;
        SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, _free);
        call();
        SDL_SetMemoryFunctions(_malloc, _calloc, _realloc, _free);
        return _largest;
    }

private:
    // The size is noted before the decision, so a refused request counts towards the largest too.
    static bool Grants(std::size_t size) {
        _largest = std::max(_largest, size);
        return size <= Refused;
    }
    static void* SDLCALL Malloc(std::size_t size) { return Grants(size) ? _malloc(size) : nullptr; }
    static void* SDLCALL Calloc(std::size_t count, std::size_t size) {
        return count <= Refused && Grants(count * size) ? _calloc(count, size) : nullptr;
    }
    // The size is that of the whole new block, not of its growth. On a refusal the old block is
    // left as it was and still belongs to the caller.
    static void* SDLCALL Realloc(void* block, std::size_t size) {
        return Grants(size) ? _realloc(block, size) : nullptr;
    }

    static inline SDL_malloc_func _malloc;
    static inline SDL_calloc_func _calloc;
    static inline SDL_realloc_func _realloc;
    static inline SDL_free_func _free;
    static inline std::size_t _largest;
};

TEST(BitmapTest, RefusesAPictureThatAnnouncesTooManyPixelsBeforeItIsDecoded) {
    using namespace CraftedPictures;
    // The sizes also probe 32-bit arithmetic. At four bytes a pixel, 65536 × 16385 needs
    // 4,295,229,440 bytes, which cut to 32 bits would look like a mere 262,144. The 4,290,250,000
    // pixels of 65500 × 65500 fit an unsigned 32-bit number but not a signed one.
    const struct {
        const char* Case;
        std::string File;
    } cases[] = {
        {"JPEG of 65500 × 65500", Announcing(Jpeg(Pattern()), PictureFormat::Jpeg, 65500, 65500)},
        {"JPEG of 4097 × 4097", Announcing(Jpeg(Pattern()), PictureFormat::Jpeg, 4097, 4097)},
        {"PNG of 8192 × 8192", Announcing(Png(Pattern()), PictureFormat::Png, 8192, 8192)},
        {"PNG of 65536 × 16385", Announcing(Png(Pattern()), PictureFormat::Png, 65536, 16385)},
        {"JPEG of no height", Announcing(Jpeg(Pattern()), PictureFormat::Jpeg, 2, 0)},
        {"JPEG cut short", Jpeg(Pattern()).substr(0, 100)},
        {"BMP", Bmp(Pattern())},
        {"TGA", Tga(Pattern())},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        std::optional<Bitmap> picture;
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(file.data()), file.size());
        // One mebibyte lies far below the limit of SdlRequests. A decoder that asked for a huge
        // block and failed for want of it would return no picture either, but would not pass here.
        EXPECT_LT(SdlRequests::LargestDuring([&] { picture = Bitmap::Decode(bytes); }), 1U << 20);
        EXPECT_FALSE(picture);
    }
    // The same JPEG with its true size decodes, so the cases above are not refused for the picture
    // they are made from.
    const std::string jpeg = Jpeg(Pattern());
    EXPECT_EQ(Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size()})->Width(), 2);
}

// Each scan is a pass over the whole picture, so a few megabytes of scans that add nothing took minutes.
TEST(BitmapTest, RefusesAJpegOfMoreScansThanAnyPictureNeeds) {
    // The two cases lie on either side of the limit: MaxJpegScans itself must still decode, one
    // more must not.
    for (const auto& [scans, decodes] :
         {std::pair{int(PictureHeader::MaxJpegScans), true}, std::pair{int(PictureHeader::MaxJpegScans) + 1, false}}) {
        SCOPED_TRACE(scans);
        const std::string jpeg = CraftedPictures::ProgressiveJpeg(scans - 1);
        const std::span bytes(reinterpret_cast<const std::uint8_t*>(jpeg.data()), jpeg.size());
        EXPECT_EQ(PictureHeader::Read(bytes).has_value(), decodes);
        const auto picture = Bitmap::Decode(bytes);
        EXPECT_EQ(picture.has_value(), decodes);
        // The first half keeps the empty optional of a refused picture from being read.
        EXPECT_TRUE(!decodes || picture->Width() == 16);
    }
}

TEST(BitmapTest, APictureShownSmallMayHoldNoMoreThanAPreviewsPixels) {
    // A real picture one column wider than the limit allows is refused from its header; both decode at the full limit.
    for (const auto& [width, fits] : {std::pair{2049, false}, std::pair{1024, true}}) {
        SCOPED_TRACE(width);
        // 2049 × 1024 is 2,098,176 pixels, 1,024 more than 2048 × 1024.
        const std::vector<std::uint8_t> png = Bitmap(width, 1024, Color32(10, 20, 30)).EncodePng();
        std::optional<Bitmap> picture;
        const std::size_t largest =
            SdlRequests::LargestDuring([&] { picture = Bitmap::Decode(png, Bitmap::MaxPreviewPixels); });
        EXPECT_EQ(picture.has_value(), fits);
        // Only the refused picture must stay below a mebibyte; the other has 1,048,576 pixels to
        // hold.
        EXPECT_TRUE(fits || largest < 1U << 20) << largest << " bytes were asked for";
        // This runs outside SdlRequests, as the wider picture comes to 8,392,704 bytes at four a
        // pixel, just over what a single request may have there.
        EXPECT_TRUE(Bitmap::Decode(png));
    }
}

TEST(BitmapTest, AnSvgIsDrawnAtTheSizeAskedWithItsTopInTheLastRow) {
    // The rectangle fills the upper half of the drawing. Enlarged eight times it covers 16 of the
    // 32 rows, and as the top is in the last row, these are rows 16 to 31. Row 30 is therefore
    // green and row 1 is left transparent.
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
    // Column x samples the source at (x + 0.5) / 2 - 0.5. Column 1 falls at 0.25 and gets a
    // quarter of 200, column 2 at 0.75 gets 150, and the outer columns fall beyond the pixel
    // centres and keep the end colours.
    for (const auto& [x, red] : {std::pair(0, 0), {1, 50}, {2, 150}, {3, 200}})
        EXPECT_EQ(wide.At(x, 1).r, red);
}

}  // namespace
}  // namespace Branwick
