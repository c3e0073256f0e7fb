#pragma once

#include "platform/render/Material.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Branwick::inline Client {

/// The 64 kinds of ground, as assets/terrain/atlas.json describes them. A cell's texture index counts them along the
/// rows, from the bottom left of the atlas; levels store that index, so a tile never changes its place.
class TerrainAtlas {
public:
    static constexpr int TilesPerSide = 8;

    struct Tile {
        std::string Name;
        Color Shade;
    };

    /// Read on first use. Throws when the description is wrong.
    static const TerrainAtlas& Instance();

    const std::vector<Tile>& Tiles() const { return _tiles; }
    std::optional<int> IndexOf(std::string_view name) const;
    /// The middle of a tile in the atlas.
    static Vec2 UvOf(int textureIndex);
    /// Its main texture is the atlas.
    const MaterialRef& GroundMaterial() const { return _material; }

private:
    TerrainAtlas();

    std::vector<Tile> _tiles;
    MaterialRef _material;
};

}  // namespace Branwick::inline Client
