// Paints cells of the ground with a tile.
#pragma once

#include <vector>

namespace Branwick::inline Shared {

struct SetTerrainTextureAction {
    struct TextureData {
        int X = 0;  // of a cell
        int Y = 0;
        int TextureIndex = 0;
    };

    std::vector<TextureData> Texture;
};

}
