/*
 * Copies, crops, rescales and flips pictures held as one row-by-row array of pixels. The
 * constructor sizes that array, and the other methods reach it through At, which checks no bounds,
 * so they settle their ranges before calling it.
 */
#include "platform/render/Bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace Branwick {

Bitmap::Bitmap(int width, int height, Color32 fill) : _width(width), _height(height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("A bitmap cannot have a negative size.");
    _pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
}

void Bitmap::Paste(const Bitmap& source, int x, int y) {
    // With x = -2, a source 5 wide and a target 4 wide, left is 0 and count is min(3, 4) - 0 = 3,
    // read from source column 2.
    const int left = std::max(x, 0);
    const int count = std::min(x + source._width, _width) - left;
    if (count <= 0)
        return;
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row)
        std::copy_n(&source.At(left - x, row - y), count, &At(left, row));
}

Bitmap Bitmap::Cropped(int x, int y, int width, int height) const {
    Bitmap part(width, height);
    // What lies beyond this picture stays transparent, the constructor's default fill.
    part.Paste(*this, -x, -y);
    return part;
}

Bitmap Bitmap::Scaled(int width, int height) const {
    Bitmap scaled(width, height);
    if (Empty())
        return scaled;

    const auto pixel = [this](int x, int y) { return At(std::min(x, _width - 1), std::min(y, _height - 1)).ToColor(); };
    const Vec2 step = Vec2(_width, _height) / Vec2(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres are matched, not corners: halving a width gives step 2, so column 0
            // reads from 0.5 * 2 - 0.5 = 0.5, midway between source columns 0 and 1.
            const Vec2 source = glm::max((Vec2(x, y) + 0.5f) * step - 0.5f, 0.0f);
            const glm::ivec2 corner(source);
            const Vec2 share = glm::fract(source);
            scaled.At(x, y) =
                Lerp(Lerp(pixel(corner.x, corner.y), pixel(corner.x + 1, corner.y), share.x),
                     Lerp(pixel(corner.x, corner.y + 1), pixel(corner.x + 1, corner.y + 1), share.x), share.y);
        }
    }
    return scaled;
}

void Bitmap::FlipVertically() {
    if (Empty())
        return;
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

}  // namespace Branwick
