#pragma once

#include "platform/core/Math.h"
#include "platform/render/Color32.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Branwick {

/// A picture in memory: 8-bit RGBA with straight alpha. Row 0 is the bottom row, as on the screen and in texture
/// coordinates.
class Bitmap {
public:
    /// Pictures come from files and servers; none may be wider or higher than this.
    static constexpr int MaxSide = 8192;
    /// Nor may one that is decoded hold more pixels than this, 64 MB as RGBA, or come from a larger file.
    static constexpr std::uint64_t MaxPixels = 4096 * 4096;
    static constexpr std::size_t MaxFileBytes = 32U << 20;
    /// A picture that is only ever shown small, such as a banner's or a workshop item's, needs no more than this: the
    /// game's own previews are under half of it. At the full limit a list of them would take gigabytes.
    static constexpr std::uint64_t MaxPreviewPixels = 2048 * 1024;

    Bitmap() = default;
    Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Reads a PNG or JPEG file's bytes; nothing when they are neither, damaged, too large or of more pixels than
    /// `maxPixels`. The header is judged before anything is decoded.
    static std::optional<Bitmap> Decode(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels = MaxPixels);
    /// Draws an SVG document as large as fits width × height. A side of 0 is free; both 0 keep the document's size.
    static std::optional<Bitmap> RasteriseSvg(std::string_view svg, int width = 0, int height = 0);
    std::vector<std::uint8_t> EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Empty() const { return _pixels.empty(); }

    Color32& At(int x, int y) { return _pixels[Index(x, y)]; }
    const Color32& At(int x, int y) const { return _pixels[Index(x, y)]; }
    std::span<Color32> Pixels() { return _pixels; }
    std::span<const Color32> Pixels() const { return _pixels; }

    /// Copies `source` with its bottom left corner at (x, y); what falls outside is dropped.
    void Paste(const Bitmap& source, int x, int y);
    Bitmap Cropped(int x, int y, int width, int height) const;
    /// A bilinear rescale.
    Bitmap Scaled(int width, int height) const;
    /// For sources that list their top row first.
    void FlipVertically();

private:
    std::size_t Index(int x, int y) const { return std::size_t(y) * std::size_t(_width) + std::size_t(x); }

    int _width = 0;
    int _height = 0;
    std::vector<Color32> _pixels;
};

}  // namespace Branwick
