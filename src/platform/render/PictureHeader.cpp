#include "platform/render/PictureHeader.h"

#include <algorithm>
#include <array>

#include "platform/core/Strings.h"
#include "platform/render/Bitmap.h"

namespace Branwick {
namespace {

using Bytes = std::span<const std::uint8_t>;

std::uint32_t BigEndian(Bytes bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value = value << 8 | bytes[at + i];
    return value;
}

std::uint32_t LittleEndian(Bytes bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | bytes[at + i];
    return value;
}

template <std::size_t N>
bool StartsWith(Bytes bytes, const std::array<std::uint8_t, N>& signature) {
    return bytes.size() >= N && std::equal(signature.begin(), signature.end(), bytes.begin());
}

template <class T>
bool OneOf(T value, std::initializer_list<T> allowed) {
    return std::ranges::find(allowed, value) != allowed.end();
}

/// The first chunk has to be the header: signature, length 13, "IHDR", width, height, depth, colour type.
std::optional<PictureHeader> ReadPng(Bytes png) {
    constexpr std::size_t HeaderEnd = 33;
    constexpr std::array<std::uint8_t, 16> Start{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (png.size() < HeaderEnd || !StartsWith(png, Start))
        return std::nullopt;
    const std::uint8_t depth = png[24], colour = png[25];
    if (!OneOf<std::uint8_t>(depth, {1, 2, 4, 8, 16}) || !OneOf<std::uint8_t>(colour, {0, 2, 3, 4, 6}))
        return std::nullopt;
    return PictureHeader{PictureFormat::Png, BigEndian(png, 16, 4), BigEndian(png, 20, 4)};
}

/// The scans from `at` on, counted up to one past the limit. Segments are stepped over by their lengths; coded data
/// ends at the first 0xff that a zero, a restart number or another 0xff does not follow.
std::size_t ScansFrom(Bytes jpeg, std::size_t at) {
    const auto next = [&](std::size_t from) {
        const auto start = jpeg.begin() + static_cast<std::ptrdiff_t>(std::min(from, jpeg.size()));
        return static_cast<std::size_t>(std::find(start, jpeg.end(), std::uint8_t{0xff}) - jpeg.begin());
    };
    std::size_t scans = 0;
    for (at = next(at); at + 1 < jpeg.size() && scans <= PictureHeader::MaxJpegScans; at = next(at)) {
        const std::uint8_t marker = jpeg[at + 1];
        if (OneOf<std::uint8_t>(marker, {0x00, 0x01, 0xd8, 0xff}) || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 1;
            continue;
        }
        if (marker == 0xd9 || at + 4 > jpeg.size())
            break;
        scans += marker == 0xda;
        at += 2 + BigEndian(jpeg, at + 2, 2);
    }
    return scans;
}

/// Walks the markers up to the first frame header. A height of 0 there would be given later, and is refused, as is
/// a file of more scans than any picture needs.
std::optional<PictureHeader> ReadJpeg(Bytes jpeg) {
    if (!StartsWith(jpeg, std::array<std::uint8_t, 2>{0xff, 0xd8}))
        return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= jpeg.size()) {
        if (jpeg[at] != 0xff)
            return std::nullopt;
        const std::uint8_t marker = jpeg[at + 1];
        if (marker == 0xff) {
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda)
            return std::nullopt;
        const std::size_t length = BigEndian(jpeg, at + 2, 2);
        if (length < 2 || at + 2 + length > jpeg.size())
            return std::nullopt;
        const bool frame = marker >= 0xc0 && marker <= 0xcf && !OneOf<std::uint8_t>(marker, {0xc4, 0xc8, 0xcc});
        if (frame) {
            constexpr std::size_t FrameLength = 8;
            if (length < FrameLength || !OneOf<std::uint8_t>(jpeg[at + 9], {1, 3, 4}) ||
                ScansFrom(jpeg, at + 2 + length) > PictureHeader::MaxJpegScans)
                return std::nullopt;
            return PictureHeader{PictureFormat::Jpeg, BigEndian(jpeg, at + 7, 2), BigEndian(jpeg, at + 5, 2)};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

/// Uncompressed or with bit fields only: the run-length kinds are rare in textures, and their decoders have the
/// most to get wrong. The pixels have to be all there.
std::optional<PictureHeader> ReadBmp(Bytes bmp) {
    constexpr std::size_t CoreEnd = 26, InfoEnd = 54;
    if (bmp.size() < CoreEnd || bmp[0] != 'B' || bmp[1] != 'M')
        return std::nullopt;
    const std::uint32_t infoSize = LittleEndian(bmp, 14, 4);
    const std::uint32_t pixelsAt = LittleEndian(bmp, 10, 4);
    std::uint32_t width = 0, height = 0, planes = 0, bits = 0, compression = 0;
    if (infoSize == 12) {
        width = LittleEndian(bmp, 18, 2);
        height = LittleEndian(bmp, 20, 2);
        planes = LittleEndian(bmp, 22, 2);
        bits = LittleEndian(bmp, 24, 2);
    } else if (OneOf<std::uint32_t>(infoSize, {40, 52, 56, 108, 124}) && bmp.size() >= InfoEnd) {
        const auto signedWidth = static_cast<std::int32_t>(LittleEndian(bmp, 18, 4));
        const auto signedHeight = static_cast<std::int32_t>(LittleEndian(bmp, 22, 4));
        // A negative height lists the top row first; the smallest number has no positive twin.
        if (signedWidth <= 0 || signedHeight == INT32_MIN)
            return std::nullopt;
        width = static_cast<std::uint32_t>(signedWidth);
        height = static_cast<std::uint32_t>(signedHeight < 0 ? -signedHeight : signedHeight);
        planes = LittleEndian(bmp, 26, 2);
        bits = LittleEndian(bmp, 28, 2);
        compression = LittleEndian(bmp, 30, 4);
    } else {
        return std::nullopt;
    }
    constexpr std::uint32_t Plain = 0, BitFields = 3;
    if (planes != 1 || !OneOf<std::uint32_t>(bits, {1, 4, 8, 16, 24, 32}) || !OneOf(compression, {Plain, BitFields}) ||
        (compression == BitFields && !OneOf<std::uint32_t>(bits, {16, 32})))
        return std::nullopt;
    // Rows are padded to four bytes. In 64 bits nothing here can wrap, whatever the header says.
    const std::uint64_t row = (std::uint64_t{width} * bits + 31) / 32 * 4;
    if (pixelsAt < CoreEnd || pixelsAt + row * height > bmp.size())
        return std::nullopt;
    return PictureHeader{PictureFormat::Bmp, width, height};
}

std::optional<PictureHeader> ReadTga(Bytes tga) {
    constexpr std::size_t HeaderEnd = 18;
    if (tga.size() < HeaderEnd)
        return std::nullopt;
    const std::uint8_t idLength = tga[0], mapType = tga[1], kind = tga[2], mapEntryBits = tga[7], bits = tga[16];
    const std::uint32_t mapLength = LittleEndian(tga, 5, 2);
    const bool mapped = kind == 1 || kind == 9;
    if (!OneOf<std::uint8_t>(kind, {1, 2, 3, 9, 10, 11}) || mapType != (mapped ? 1 : 0) ||
        !OneOf<std::uint8_t>(bits, {8, 15, 16, 24, 32}) || (mapped && bits != 8) ||
        (mapped && !OneOf<std::uint8_t>(mapEntryBits, {15, 16, 24, 32})))
        return std::nullopt;
    const std::uint32_t width = LittleEndian(tga, 12, 2), height = LittleEndian(tga, 14, 2);
    const std::uint64_t map = mapped ? std::uint64_t{mapLength} * ((mapEntryBits + 7) / 8) : 0;
    const std::uint64_t pixels = std::uint64_t{width} * height * ((bits + 7) / 8);
    // Run-length pixels take at least one byte for every 128.
    const bool compressed = kind >= 9;
    const std::uint64_t least = HeaderEnd + idLength + map + (compressed ? pixels / 128 : pixels);
    if (least > tga.size())
        return std::nullopt;
    return PictureHeader{PictureFormat::Tga, width, height};
}

}  // namespace

std::optional<PictureHeader> PictureHeader::Read(Bytes bytes, std::string_view nameHint) {
    if (auto header = ReadPng(bytes))
        return header;
    if (auto header = ReadJpeg(bytes))
        return header;
    if (auto header = ReadBmp(bytes))
        return header;
    if (nameHint.starts_with('.'))
        nameHint.remove_prefix(1);
    if (ToLower(nameHint) == "tga")
        return ReadTga(bytes);
    return std::nullopt;
}

bool PictureHeader::FitsLimits() const {
    constexpr auto Side = static_cast<std::uint32_t>(Bitmap::MaxSide);
    return Width > 0 && Height > 0 && Width <= Side && Height <= Side &&
           std::uint64_t{Width} * Height <= Bitmap::MaxPixels;
}

}  // namespace Branwick
