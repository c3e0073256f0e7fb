// Gives the terrain a new side, moving what is on it.
#pragma once

namespace Branwick::inline Shared {

struct ResizeTerrainAction {
    int Size = 0;
    int OffsetX = 0;  // how far the old content moves east
    int OffsetY = 0;  // and north
};

}
