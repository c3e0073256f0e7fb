/*
 * Reads the ground tiles from their description and paints each as a plain square into one
 * texture, which the ground material then uses. The position in the tile list is the texture
 * index, and both the painting and UvOf derive column and row from it, so the two must stay in
 * step.
 */
#include "scene/terrain/TerrainAtlas.h"

#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "platform/render/recipes/RecipeBook.h"

#include <algorithm>

namespace Branwick::inline Client {
namespace {

constexpr int PixelsPerTile = 8;

std::vector<Json> OneSideOf(const Json& list) {
    // The loop that paints the picture indexes 64 tiles unchecked and relies on this test of the
    // rows and of each row's tiles.
    if (list.Size() != TerrainAtlas::TilesPerSide)
        list.Fail("expected eight entries");
    return list.Items();
}

}  // namespace

const TerrainAtlas& TerrainAtlas::Instance() {
    // Built by the first call; if the constructor throws, the next call tries again.
    static const TerrainAtlas atlas;
    return atlas;
}

TerrainAtlas::TerrainAtlas() {
    for (const Json& row : OneSideOf(Json::Load(Folders::Assets() / "terrain" / "atlas.json")["rows"]))
        for (const Json& tile : OneSideOf(row["tiles"]))
            _tiles.push_back({tile.Get<std::string>("name"), ReadHexColor(tile["color"])});

    Bitmap picture(TilesPerSide * PixelsPerTile, TilesPerSide * PixelsPerTile);
    for (int i = 0; i < TilesPerSide * TilesPerSide; ++i)
        picture.Paste(Bitmap(PixelsPerTile, PixelsPerTile, _tiles[i].Shade), i % TilesPerSide * PixelsPerTile,
                      i / TilesPerSide * PixelsPerTile);
    _material = MakeMaterial({.Name = "Ground",
                              .Shade = Shading::Ground,
                              .MainTexture = MakeTexture(std::move(picture), TextureFilter::Nearest)});
}

std::optional<int> TerrainAtlas::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_tiles, name, &Tile::Name);
    return found == _tiles.end() ? std::nullopt : std::optional(static_cast<int>(found - _tiles.begin()));
}

Vec2 TerrainAtlas::UvOf(int textureIndex) {
    // Index 9 is column 1 of row 1, so its middle is at 1.5 / 8 = 0.1875 both ways.
    return (Vec2(textureIndex % TilesPerSide, textureIndex / TilesPerSide) + 0.5f) / static_cast<float>(TilesPerSide);
}

}  // namespace Branwick::inline Client
