/*
 * Paints the small palettes for track and arrows, and turns a paint into the coordinates of its
 * texel. UvOf gives the basic look; adding one of the header's offsets moves the same paint to
 * another set or row. Column order, set width and row height therefore have to agree between the
 * palettes, the enums and those offsets.
 */
#include "scene/rails/TrackLooks.h"

#include <array>

namespace Branwick::inline Client::TrackLooks {
namespace {

// Must equal the number of Paint values, and each colour table follows that enum's order.
constexpr int PaintCount = 8;
using Colours = std::array<std::uint32_t, PaintCount>;

constexpr Colours BuiltColours = {0xa39680, 0x968a76, 0x65452e, 0xcdd7e0, 0x4a515e, 0x566275, 0x3f4652, 0xf4efe2};
constexpr Colours AffordableColours = {0x62b4f5, 0x4fa2ea, 0x2470cc, 0xffffff, 0x1f5fb0, 0x2470cc, 0x2470cc, 0xffffff};
constexpr Colours TakenColours = {0xb7aa91, 0xa89b85, 0x74503a, 0xffffff, 0x5c6475, 0x566275, 0x3f4652, 0xf4efe2};
constexpr Colours IdleColours = {0x6f6b62, 0x646058, 0x463c34, 0x5f5953, 0x3c3935, 0x566275, 0x3f4652, 0xd9d4c8};
constexpr Colours UnaffordableColours = {0xf58a80, 0xea766c, 0xc43a34, 0xffffff,
                                         0xa82c28, 0xc43a34, 0xc43a34, 0xffffff};

Bitmap TrackPalette() {
    // Three sets of eight columns make 24 by 2 texels. Row 0 holds built, idle and taken; row 1
    // holds unaffordable, then affordable, and its third set is not painted.
    Bitmap palette(3 * PaintCount, 2);
    for (int paint = 0; paint < PaintCount; ++paint) {
        palette.At(paint, 0) = Color::Hex(BuiltColours[paint]);
        palette.At(PaintCount + paint, 0) = Color::Hex(IdleColours[paint]);
        palette.At(2 * PaintCount + paint, 0) = Color::Hex(TakenColours[paint]);
        palette.At(paint, 1) = Color::Hex(UnaffordableColours[paint]);
        palette.At(PaintCount + paint, 1) = Color::Hex(AffordableColours[paint]);
    }
    return palette;
}

Bitmap ArrowPalette() {
    Bitmap palette(2, 2);
    // Row 1 is the normal arrow. BlockedArrow lowers v from 0.75 to 0.25, which lands in row 0.
    palette.At(0, 1) = Color::Hex(0xffd83d);
    palette.At(1, 1) = Color::Hex(0x4a3508);
    palette.At(0, 0) = Color::Hex(0xe5484d);
    palette.At(1, 0) = Color::Hex(0x4d1214);
    return palette;
}

}  // namespace

Vec2 UvOf(Paint paint) {
    // The half aims at the texel's centre. Sleeper is 2, so u = 2.5 / 24, about 0.104; adding
    // Affordable gives 0.4375, the centre of column 10, which is the affordable sleeper.
    return {(static_cast<float>(paint) + 0.5f) / (3 * PaintCount), 0.25f};
}

Vec2 UvOf(ArrowPaint paint) {
    return {(static_cast<float>(paint) + 0.5f) / 2, 0.75f};
}

const MaterialRef& TrackMaterial() {
    // Made on the first call and shared from then on. Nearest filtering keeps neighbouring paints
    // from bleeding into each other.
    static const MaterialRef material = MakeMaterial(
        {.Name = "Track", .Shade = Shading::Laid, .MainTexture = MakeTexture(TrackPalette(), TextureFilter::Nearest)});
    return material;
}

// Blended, so that it never joins the scenery: it changes with every train that passes.
const MaterialRef& ArrowMaterial() {
    static const MaterialRef material =
        MakeMaterial({.Name = "Arrow",
                      .Shade = Shading::Unlit,
                      .Blend = Blending::Alpha,
                      .MainTexture = MakeTexture(ArrowPalette(), TextureFilter::Nearest),
                      .Order = 2});
    return material;
}

}  // namespace Branwick::inline Client::TrackLooks
