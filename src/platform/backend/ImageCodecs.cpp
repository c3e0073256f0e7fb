// The parts of Bitmap that need an image library.
#include "platform/render/Bitmap.h"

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

StreamPointer ReadFrom(const void* data, std::size_t size) {
    return {size > 0 && size <= INT_MAX ? SDL_RWFromConstMem(data, static_cast<int>(size)) : nullptr, SDL_RWclose};
}

std::optional<Bitmap> ToBitmap(SDL_Surface* decoded) {
    const SurfacePointer source(decoded, SDL_FreeSurface);
    if (!source || std::max(source->w, source->h) > Bitmap::MaxSide)
        return std::nullopt;
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(source.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0)
        return std::nullopt;

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(static_cast<void*>(&bitmap.At(0, rgba->h - 1 - y)),
                    static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Color32));
    return bitmap;
}

/// A tiny PNG can announce gigabytes, so its header is asked before the decoder is.
bool AnnouncesTooMuch(std::span<const std::uint8_t> png) {
    constexpr std::size_t WidthAt = 16;
    constexpr std::size_t HeightAt = 20;
    const auto numberAt = [&](std::size_t at) {
        return std::uint32_t{png[at]} << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    };
    return png.size() < HeightAt + 4 || std::max(numberAt(WidthAt), numberAt(HeightAt)) > Bitmap::MaxSide;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::span<const std::uint8_t> bytes) {
    const StreamPointer stream = ReadFrom(bytes.data(), bytes.size());
    if (!stream)
        return std::nullopt;
    if (IMG_isPNG(stream.get()))
        return AnnouncesTooMuch(bytes) ? std::nullopt : ToBitmap(IMG_LoadPNG_RW(stream.get()));
    return IMG_isJPG(stream.get()) ? ToBitmap(IMG_LoadJPG_RW(stream.get())) : std::nullopt;
}

std::optional<Bitmap> Bitmap::RasteriseSvg(std::string_view svg, int width, int height) {
    const StreamPointer stream = ReadFrom(svg.data(), svg.size());
    if (!stream || std::max(width, height) > MaxSide)
        return std::nullopt;
    return ToBitmap(IMG_LoadSizedSVG_RW(stream.get(), width, height));
}

std::vector<std::uint8_t> Bitmap::EncodePng() const {
    Bitmap topDown = *this;
    topDown.FlipVertically();
    const int pitch = _width * static_cast<int>(sizeof(Color32));
    const SurfacePointer surface(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown._pixels.data(), _width, _height, 32, pitch, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);

    // Room for a picture that does not compress at all.
    std::vector<std::uint8_t> png(static_cast<std::size_t>(pitch + pitch / 64 + 16) * _height + 1024);
    const StreamPointer stream(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), SDL_RWclose);
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw std::runtime_error(std::string("The picture cannot be encoded: ") + SDL_GetError());
    png.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return png;
}

}  // namespace Branwick
