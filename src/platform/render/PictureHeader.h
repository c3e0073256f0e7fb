// What a picture file says about itself before anything decodes it. A file from outside may announce far more pixels
// than it holds, and decoders take the announcement at its word, so the header is read and judged first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Branwick {

enum class PictureFormat { Png, Jpeg, Tga, Bmp };

struct PictureHeader {
    PictureFormat Format;
    std::uint32_t Width;
    std::uint32_t Height;

    /// Every scan of a progressive JPEG is a pass over all its blocks, and one that only skips to their end takes a
    /// few bytes, so a file of a megabyte could keep a decoder busy for minutes. Pictures have a handful of scans.
    static constexpr std::size_t MaxJpegScans = 100;

    /// Nothing when the bytes are none of the formats, are cut short within the header, or the header contradicts
    /// itself, and for a JPEG of more than MaxJpegScans scans. A TGA file has no signature, so it is recognised only
    /// when `nameHint` (an extension, with or without its dot) says "tga".
    static std::optional<PictureHeader> Read(std::span<const std::uint8_t> bytes, std::string_view nameHint = {});

    /// Whether the decoded picture would stay within Bitmap's limits; a side of 0 is refused too.
    bool FitsLimits() const;
};

}  // namespace Branwick
