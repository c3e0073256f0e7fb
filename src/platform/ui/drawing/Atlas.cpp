/*
 * Draws glyphs, icons and discs when first asked for and packs them into one page, left to right
 * in shelves. GlyphOf, Icon and Disc look their key up in the shared state, and on a miss make a
 * bitmap for Store to place. When the page has no room left, Store replaces the whole state,
 * entries included, so a reference returned earlier must not be used after the next request.
 */
#include "platform/ui/drawing/Atlas.h"

#include <map>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"

namespace Branwick::Atlas {
namespace {

constexpr int Side = 2048;
constexpr int Spacing = 2;
// White, so that filtering does not darken the edges of what is tinted.
constexpr Color32 Blank{255, 255, 255, 0};

struct State {
    TextureRef Page;
    int X = Spacing, Y = Spacing, ShelfHeight = 0;
    std::map<std::tuple<const Font*, std::uint32_t, float, float>, Entry> Glyphs;
    std::map<std::string, std::map<int, Entry>> Icons;
    std::map<std::tuple<int, int, int>, Entry> Discs;
} state;

const ResetOnShutdown reset{[] { state = {}; }};

Entry Store(const Bitmap& picture, const Vec2& origin = {}) {
    // A picture 100 wide at X 1950 would reach 2052 with its spacing, so it starts the next shelf,
    // below the tallest picture of this one.
    if (state.X + picture.Width() + Spacing > Side) {
        state.X = Spacing;
        state.Y += std::exchange(state.ShelfHeight, 0) + Spacing;
    }
    // What was drawn so far keeps the old page alive.
    if (!state.Page || state.Y + picture.Height() + Spacing > Side)
        state = {.Page = MakeTexture(Bitmap(Side, Side, Blank))};

    // Read after the page may have started afresh, which moves X and Y back.
    const Vec2 corner(state.X, state.Y), size(picture.Width(), picture.Height());
    if (!picture.Empty())
        state.Page->Write(state.X, state.Y, picture);
    state.X += picture.Width() + Spacing;
    state.ShelfHeight = std::max(state.ShelfHeight, picture.Height());
    return {state.Page, Rect::FromSize(corner / float{Side}, size / float{Side}), Rect::FromSize(origin, size)};
}

Bitmap ReadIcon(const std::string& name, int side) {
    const auto file = Folders::Assets() / "icons" / (name + ".svg");
    if (const auto picture =
            Files::Exists(file) ? Bitmap::RasteriseSvg(Files::ReadText(file), side, side) : std::nullopt)
        return *picture;
    Log::Error("There is no icon \"{}\"", name);
    return {};
}

}

const Entry& GlyphOf(const Glyph& glyph, float pixelsPerEm, float shift) {
    const std::tuple key(glyph.Face, glyph.Id, pixelsPerEm, shift);
    if (const auto known = state.Glyphs.find(key); known != state.Glyphs.end())
        return known->second;
    const GlyphMask mask = glyph.Face->Rasterise(glyph.Id, pixelsPerEm, shift);
    Bitmap picture(mask.Width, mask.Height, Blank);
    for (size_t i = 0; i < mask.Coverage.size(); ++i)
        picture.Pixels()[i].a = mask.Coverage[i];
    // The right side of an assignment is evaluated first, so the key goes into the map as Store
    // left it, not into one that Store then clears.
    return state.Glyphs[key] = Store(picture, Vec2(mask.Left, mask.Bottom));
}

const Entry& Icon(const std::string& name, int side) {
    const auto& sizes = state.Icons[name];
    if (const auto known = sizes.find(side); known != sizes.end())
        return known->second;
    // Looked up anew, since Store may have cleared what `sizes` refers to.
    return state.Icons[name][side] = Store(ReadIcon(name, side));
}

const Entry& Disc(int radius, int thickness, int blur) {
    const std::tuple key(radius, thickness, blur);
    if (const auto known = state.Discs.find(key); known != state.Discs.end())
        return known->second;
    // Two pixels in the middle, which a rounded rectangle stretches.
    const int half = radius + blur + 1;
    Bitmap picture(2 * half, 2 * half, Blank);
    const float softness = static_cast<float>(blur) + 0.5f;
    for (int y = 0; y < 2 * half; ++y) {
        for (int x = 0; x < 2 * half; ++x) {
            // The distance beyond the two middle pixels, which is 0 for both of them.
            const Vec2 fromCore = glm::max(glm::abs(Vec2(x - half, y - half) + 0.5f) - 1.f, 0.f);
            const float depth = static_cast<float>(radius) - glm::length(fromCore);
            // Without the exception a plain square, whose pixels are at depth 0, would be half
            // transparent.
            float coverage = radius == 0 && blur == 0 ? 1 : glm::smoothstep(-softness, softness, depth);
            // With a thickness of 2, coverage is whole down to a depth of 1.5 and gone at 2.5.
            if (thickness > 0)
                coverage *= Clamp01(static_cast<float>(thickness) - depth + 0.5f);
            picture.At(x, y).a = static_cast<std::uint8_t>(RoundToInt(coverage * 255));
        }
    }
    return state.Discs[key] = Store(picture);
}

}
