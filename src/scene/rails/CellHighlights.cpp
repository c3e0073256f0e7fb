/*
 * Builds the quads and the one material with which highlighted cells are drawn. RailsReplica asks
 * CoatsOf how many quads a highlight needs and takes them from QuadOn. The levels of a cell's
 * corners pick a quarter of the texture that DrawTiles paints, so the quarters in UvsFor and the
 * places in DrawTiles must agree. The tiles are white, and their colour comes with the quad.
 */
#include "scene/rails/CellHighlights.h"

#include "game_state/rules/TerrainModelUtils.h"

#include <array>
#include <functional>

namespace Branwick::inline Client::CellHighlights {
namespace {

constexpr Vec3 Lift{0, 0.125f, 0};
/// Between coats, enough to keep them apart in the depth buffer.
constexpr Vec3 CoatLift{0, 0.01f, 0};
constexpr int StoppedShortCoats = 3;
constexpr int TilePixels = 64;

/// By highlight.
constexpr std::array<Color, 8> HighlightColors = {{
    {0, 0, 0, 1},
    {0, 0.5f, 0.75f, 1},
    {0.75f, 0, 0, 1},
    {0.1f, 0.1f, 0.1f, 0.75f},
    {0, 0.75f, 0.25f, 1},
    {0, 1, 1, 1},
    {0.5f, 0.5f, 0.5f, 1},
    {1, 0.55f, 0, 1},
}};

/// For the corners SW, SE, NW and NE.
std::array<Vec2, 4> UvsFor(const Vector4I& levels) {
    const auto [sw, se, nw, ne] = std::array{levels.X, levels.Y, levels.Z, levels.W};
    const bool flat = sw == se && sw == nw && sw == ne;
    // The slope runs north or south, so u does too: the ramp's tile is long in u and narrow in v,
    // and its long side then follows the slope.
    if (!flat && sw == se && nw == ne)
        return {{{0.5f, 0.5f}, {0.5f, 1}, {1, 0.5f}, {1, 1}}};
    if (!flat && sw == nw && se == ne)
        return {{{0.5f, 0.5f}, {1, 0.5f}, {0.5f, 1}, {1, 1}}};
    // A twisted cell has its band laid between two opposite corners of equal level. Levels 1, 1,
    // 1, 2 fail here and are caught below, with the band from SE to NW.
    if (!flat && sw == ne)
        return {{{0, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0.5f, 1}}};
    if (!flat && se == nw)
        return {{{0, 1}, {0, 0.5f}, {0.5f, 1}, {0.5f, 0.5f}}};
    return {{{0, 0}, {0.5f, 0}, {0, 0.5f}, {0.5f, 0.5f}}};
}

// Negative inside: the middle of a box with half sides of 0.46 gives -0.36 - 0.1 = -0.46, the
// distance to its side.
float RoundedBox(const Vec2& point, const Vec2& halfSize) {
    constexpr float Radius = 0.1f;
    const Vec2 beyond = glm::abs(point) - halfSize + Radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - Radius;
}

/// A white shape with a firm rim and a faint middle. `distance` is to its outline, from the middle of a cell of side 1.
Bitmap DrawTile(const std::function<float(Vec2)>& distance) {
    constexpr float Rim = 0.055f;
    constexpr float RimAlpha = 0.62f;
    constexpr float FillAlpha = 0.34f;
    Bitmap tile(TilePixels, TilePixels);
    for (int y = 0; y < TilePixels; ++y) {
        for (int x = 0; x < TilePixels; ++x) {
            const float depth = -distance((Vec2(x, y) + 0.5f) / static_cast<float>(TilePixels) - 0.5f);
            // The first factor fades the outline over one pixel. The blend goes from rim to fill
            // over the pixel past depth 0.055, about 3.5 pixels in.
            tile.At(x, y) = Color::White().WithAlpha(Clamp01(depth * TilePixels) *
                                                     Lerp(RimAlpha, FillAlpha, (depth - Rim) * TilePixels));
        }
    }
    return tile;
}

Bitmap DrawTiles() {
    const Vec2 whole(0.46f);
    Bitmap tiles(2 * TilePixels, 2 * TilePixels);
    tiles.Paste(DrawTile([&](Vec2 p) { return RoundedBox(p, whole); }), 0, 0);
    tiles.Paste(DrawTile([&](Vec2 p) { return RoundedBox(p, {whole.x, 0.3f}); }), TilePixels, TilePixels);
    // The larger of two distances keeps what lies in both shapes: the box, and a band along the
    // diagonal where x and y differ by less than 0.4.
    tiles.Paste(DrawTile([&](Vec2 p) { return std::max(RoundedBox(p, whole), std::abs(p.x - p.y) * 0.7f - 0.28f); }), 0,
                TilePixels);
    return tiles;
}

}  // namespace

int CoatsOf(CellHilight highlight) {
    return highlight == CellHilight::StoppedShort ? StoppedShortCoats : 1;
}

PlanesMesh::Item QuadOn(const TerrainModel& terrain, Vector2I cell, CellHilight highlight, int coat) {
    const Vec3 lift = Lift + CoatLift * static_cast<float>(coat);
    const auto corner = [&](int east, int north) {
        return TerrainModelUtils::GetPointOnSurface(terrain, cell.X + east, cell.Y + north) + lift;
    };
    // The corners go SW, SE, NW, NE, as in UvsFor. The colour is looked up by the highlight's
    // number, so the table must follow the order of CellHilight.
    return {{corner(0, 0), corner(1, 0), corner(0, 1), corner(1, 1)},
            {Axis::Up, Axis::Up, Axis::Up, Axis::Up},
            UvsFor(TerrainModelUtils::GetSurfaceLevels(terrain, cell)),
            HighlightColors[static_cast<std::size_t>(highlight)]};
}

const MaterialRef& TileMaterial() {
    static const MaterialRef material = MakeMaterial({.Name = "Highlights",
                                                      .Shade = Shading::Unlit,
                                                      .Blend = Blending::Alpha,
                                                      .MainTexture = MakeTexture(DrawTiles(), TextureFilter::Mipmapped),
                                                      .Order = 1});
    return material;
}

}  // namespace Branwick::inline Client::CellHighlights
