// Small picture files in each format that the game reads, made here, and headers that lie about their size.
#pragma once

#include <cstdint>
#include <string>

#include "platform/render/Bitmap.h"
#include "platform/render/PictureHeader.h"

namespace Branwick::CraftedPictures {

/// Two by two: red and green in the bottom row, blue and white above.
Bitmap Pattern();

std::string Png(const Bitmap& picture);
/// Saved at full quality; its colours are near, not equal.
std::string Jpeg(const Bitmap& picture);
/// A grey progressive picture of 16 × 16 whose first scan gives every block its mean and whose other scans, as many
/// as asked for, add nothing: each skips to the end of all the blocks in three bytes.
std::string ProgressiveJpeg(int emptyScans);
/// Uncompressed, 24 bits, rows from the bottom.
std::string Tga(const Bitmap& picture);
std::string Bmp(const Bitmap& picture);

/// The file with its header changed to announce another size, checksum and all; the pixels stay as they were.
std::string Announcing(std::string file, PictureFormat format, std::uint32_t width, std::uint32_t height);

}  // namespace Branwick::CraftedPictures
