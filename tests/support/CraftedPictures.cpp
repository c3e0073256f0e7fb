/*
 * Builds small PNG, JPEG, TGA and BMP files in memory as byte strings, mostly by writing header
 * fields at fixed offsets. A bitmap's row 0 is its bottom row, which TGA and BMP store as it is,
 * while the JPEG path flips a copy first. The progressive JPEG takes no bitmap and is put together
 * segment by segment. A finished file can then go through the last function, which overwrites only
 * the size fields of its header and, for PNG, the checksum over them.
 */
#include "support/CraftedPictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <stdexcept>

namespace Branwick {
namespace {

// Overwrites bytes that are already there, lowest first. The string must reach at least to `at +
// size`, since nothing here checks or extends it.
void PutLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>(value >> (8 * i));
}

// The highest byte comes first: 16 in two bytes becomes 00 10. Bits of the value beyond `size`
// bytes are dropped.
void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes[at + size - 1 - i] = static_cast<char>(value >> (8 * i));
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table. The register starts
// with all bits set and is inverted at the end; leaving out either step gives a checksum that
// readers reject.
std::uint32_t Crc(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ ((crc & 1) != 0 ? 0xedb88320U : 0);
    }
    return ~crc;
}

/// Blue, green, red, rows from the bottom, each padded to `align` bytes.
std::string BottomUpBgr(const Bitmap& picture, int align) {
    std::string pixels;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x)
            pixels += {static_cast<char>(picture.At(x, y).b), static_cast<char>(picture.At(x, y).g),
                       static_cast<char>(picture.At(x, y).r)};
        // Rounds the whole string up, which pads just this row because the rows before it already
        // end on a multiple. Two pixels take 6 bytes, and with an `align` of 4 they become (6 + 3)
        // / 4 * 4 = 8.
        pixels.resize((pixels.size() + align - 1) / align * align);
    }
    return pixels;
}

}  // namespace

Bitmap CraftedPictures::Pattern() {
    Bitmap picture(2, 2);
    picture.At(0, 0) = {255, 0, 0};
    picture.At(1, 0) = {0, 255, 0};
    picture.At(0, 1) = {0, 0, 255};
    picture.At(1, 1) = {255, 255, 255};
    return picture;
}

std::string CraftedPictures::Png(const Bitmap& picture) {
    const auto png = picture.EncodePng();
    return {png.begin(), png.end()};
}

std::string CraftedPictures::Jpeg(const Bitmap& picture) {
    // SDL expects the top row first. The surface borrows these pixels instead of copying them, so
    // the flipped bitmap is declared before it and outlives it.
    Bitmap topDown = picture;
    topDown.FlipVertically();
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(topDown.Pixels().data(), picture.Width(), picture.Height(),
                                                             32, picture.Width() * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // The memory stream cannot grow, so the encoded picture has to fit into these 64 KiB.
    std::string jpeg(64 << 10, '\0');
    SDL_RWops* stream = SDL_RWFromMem(jpeg.data(), static_cast<int>(jpeg.size()));
    if (!surface || IMG_SaveJPG_RW(surface.get(), stream, 0, 100) != 0)
        throw std::runtime_error(SDL_GetError());
    // The stream's position is the number of bytes written, so it must be read before the stream
    // is closed.
    jpeg.resize(static_cast<std::size_t>(SDL_RWtell(stream)));
    SDL_RWclose(stream);
    return jpeg;
}

std::string CraftedPictures::ProgressiveJpeg(int emptyScans) {
    const auto segment = [](std::uint8_t marker, std::string body) {
        std::string bytes{'\xff', static_cast<char>(marker), 0, 0};
        // A segment's length counts its own two bytes but not the marker: a body of 9 bytes is
        // announced as 11.
        PutBigEndian(bytes, 2, static_cast<std::uint32_t>(body.size() + 2), 2);
        return bytes + body;
    };
    // A Huffman table begins with sixteen counts, one for each code length from 1 to 16 bits;
    // those not given stay zero.
    const auto counts = [](std::string_view firstTwoLengths) {
        std::string lengths(16, '\0');
        return lengths.replace(0, firstTwoLengths.size(), firstTwoLengths);
    };
    constexpr int Side = 16;
    // The length is given because the literal holds zero bytes, at the first of which it would
    // otherwise end. The same goes for the scan headers below.
    std::string frame("\x08\0\0\0\0\x01\x01\x11\0", 9);
    PutBigEndian(frame, 1, Side, 2);
    PutBigEndian(frame, 3, Side, 2);
    // A mean of zero is coded "0"; the end of 16,384 blocks or more, which is also that of the scan, "0" and 14 bits.
    std::string jpeg = "\xff\xd8" + segment(0xdb, std::string(1, '\0') + std::string(64, '\x01')) +
                       segment(0xc2, frame) + segment(0xc4, std::string(1, '\0') + counts("\x01") + '\0') +
                       segment(0xc4, "\x10" + counts("\x01\x01") + "\xe0" + '\0') +
                       segment(0xda, std::string("\x01\x01\0\0\0\0", 6)) + '\x0f';
    // Each scan covers coefficients 1 to 63. Its data is the code "0" and fourteen zero bits,
    // filled up with a single 1 to make the bytes 00 01. The run of 16,384 blocks is far more than
    // the four that the picture has.
    for (int scan = 0; scan < emptyScans; ++scan)
        jpeg += segment(0xda, std::string("\x01\x01\0\x01\x3f\0", 6)) + std::string("\0\x01", 2);
    return jpeg + "\xff\xd9";
}

std::string CraftedPictures::Tga(const Bitmap& picture) {
    std::string header(18, '\0');
    header[2] = 2;
    PutLittleEndian(header, 12, picture.Width(), 2);
    PutLittleEndian(header, 14, picture.Height(), 2);
    header[16] = 24;
    // TGA rows are packed without padding, hence the 1. The origin bits in the header's last byte
    // stay zero, which means that the rows start at the bottom.
    return header + BottomUpBgr(picture, 1);
}

std::string CraftedPictures::Bmp(const Bitmap& picture) {
    constexpr std::size_t PixelsAt = 54;
    // BMP rows end on multiples of four bytes. For the 2 × 2 pattern that makes two rows of 8
    // bytes, and a file of 54 + 16 = 70.
    const std::string pixels = BottomUpBgr(picture, 4);
    std::string header(PixelsAt, '\0');
    header[0] = 'B';
    header[1] = 'M';
    PutLittleEndian(header, 2, PixelsAt + pixels.size(), 4);
    PutLittleEndian(header, 10, PixelsAt, 4);
    PutLittleEndian(header, 14, 40, 4);
    PutLittleEndian(header, 18, picture.Width(), 4);
    PutLittleEndian(header, 22, picture.Height(), 4);
    PutLittleEndian(header, 26, 1, 2);
    PutLittleEndian(header, 28, 24, 2);
    return header + pixels;
}

std::string CraftedPictures::Announcing(std::string file, PictureFormat format, std::uint32_t width,
                                        std::uint32_t height) {
    switch (format) {
        case PictureFormat::Png:
            PutBigEndian(file, 16, width, 4);
            PutBigEndian(file, 20, height, 4);
            // The checksum covers the chunk's type and its 13 bytes of data, 17 bytes from offset
            // 12, so it has to follow both size fields.
            PutBigEndian(file, 29, Crc(std::string_view(file).substr(12, 17)), 4);
            break;
        // Starts after the two-byte opening marker and hops from segment to segment: a
        // quantisation table of length 67 at offset 2 leads to the next marker at 2 + 2 + 67 = 71.
        // The bound keeps the four size bytes inside the file; without a frame header the file
        // comes back unchanged.
        case PictureFormat::Jpeg:
            // The frame header follows the first marker that says so.
            for (std::size_t at = 2; at + 9 < file.size();
                 at += 2 + (std::uint8_t(file[at + 2]) << 8 | std::uint8_t(file[at + 3]))) {
                // In a frame header the height stands before the width. Each has 16 bits, so 65536
                // would be announced as 0.
                if (std::uint8_t(file[at + 1]) >= 0xc0 && std::uint8_t(file[at + 1]) <= 0xc2) {
                    PutBigEndian(file, at + 5, height, 2);
                    PutBigEndian(file, at + 7, width, 2);
                    break;
                }
            }
            break;
        case PictureFormat::Tga:
            PutLittleEndian(file, 12, width, 2);
            PutLittleEndian(file, 14, height, 2);
            break;
        case PictureFormat::Bmp:
            PutLittleEndian(file, 18, width, 4);
            PutLittleEndian(file, 22, height, 4);
            break;
    }
    return file;
}

}  // namespace Branwick
