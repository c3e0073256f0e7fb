// Raises or lowers corners of the ground.
#pragma once

#include <vector>

namespace Branwick::inline Shared {

struct SetTerrainLevelAction {
    struct LevelData {
        int X = 0;  // of a vertex
        int Y = 0;
        int Level = 0;
    };

    std::vector<LevelData> Level;
};

}
