// The parts of Bitmap that need an image library.
#include "platform/render/Bitmap.h"
#include "platform/render/PictureHeader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace Branwick {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPointer = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// SDL takes the size as an int, so an empty or larger block gives a null stream, which callers
// must check for. The stream reads the caller's memory in place, so that memory has to outlive it.
StreamPointer ReadFrom(const void* data, std::size_t size) {
    return {size > 0 && size <= INT_MAX ? SDL_RWFromConstMem(data, static_cast<int>(size)) : nullptr, SDL_RWclose};
}

// Takes ownership of the surface and frees it on every path. Null is allowed and gives no bitmap,
// so a decoder's result can be passed in unchecked.
std::optional<Bitmap> ToBitmap(SDL_Surface* decoded) {
    const SurfacePointer source(decoded, SDL_FreeSurface);
    if (!source || std::max(source->w, source->h) > Bitmap::MaxSide)
        return std::nullopt;
    // Whatever format the decoder chose, the bytes are now R, G, B, A in memory, as the row copy
    // below needs.
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0)
        return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    // Rows are copied one by one because a surface may pad them, and in reverse because Bitmap
    // keeps its bottom row first: of 3 rows, row 0 goes to row 2.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(static_cast<void*>(&bitmap.At(0, rgba->h - 1 - y)),
                    static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Color32));
    return bitmap;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes, std::uint64_t maxPixels) {
    // A file of a few kilobytes can announce gigabytes, which the decoders would set aside before reading a pixel.
    const auto header = PictureHeader::Read(bytes);
    // The product is taken in 64 bits; in 32 bits, 65536 by 65536 would wrap to 0 and pass.
    if (!header || !header->FitsLimits() || std::uint64_t{header->Width} * header->Height > maxPixels ||
        bytes.size() > MaxFileBytes)
        return std::nullopt;
    const StreamPointer stream = ReadFrom(bytes.data(), bytes.size());
    if (!stream)
        return std::nullopt;
    // Stays null for any other format and when decoding fails; ToBitmap turns both into no
    // picture.
    SDL_Surface* decoded = nullptr;
    if (header->Format == PictureFormat::Png)
        decoded = IMG_LoadPNG_RW(stream.get());
    else if (header->Format == PictureFormat::Jpeg)
        decoded = IMG_LoadJPG_RW(stream.get());
    auto picture = ToBitmap(decoded);
    // The decoder reads the same header; a picture of another size means that it read something else.
    if (picture && (static_cast<std::uint32_t>(picture->Width()) != header->Width ||
                    static_cast<std::uint32_t>(picture->Height()) != header->Height))
        return std::nullopt;
    return picture;
}

std::optional<Bitmap> Bitmap::RasteriseSvg(std::string_view svg, int width, int height) {
    const StreamPointer stream = ReadFrom(svg.data(), svg.size());
    if (!stream || std::max(width, height) > MaxSide)
        return std::nullopt;
    // The requested size has been checked by now, before the rasteriser sets aside memory for it.
    return ToBitmap(IMG_LoadSizedSVG_RW(stream.get(), width, height));
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    // PNG wants the top row first, so a copy is flipped. The surface below borrows the copy's
    // pixels, so the copy must be declared before it and outlive it.
    Bitmap topDown = *this;
    topDown.FlipVertically();
    const int pitch = _width * static_cast<int>(sizeof(Color32));
    const SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown._pixels.data(), _width, _height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    // Room for a picture that does not compress at all.
    std::vector<std::uint8_t> png(static_cast<std::size_t>(pitch + pitch / 64 + 16) * _height + 1024);
    // The stream writes into this fixed buffer and cannot grow it. For 128 by 128 pixels, 65536
    // bytes of colour get 536 * 128 + 1024 = 69632 bytes.
    const StreamPointer stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    // The 0 leaves the stream open after saving, so that its position can be read below and its
    // own deleter closes it once.
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error(std::string("The picture cannot be encoded: ") + SDL_GetError());
    // The write position is the length of the encoded file; the unused room after it is cut off.
    png.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return png;
}

}  // namespace Branwick
