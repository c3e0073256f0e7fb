// Lays or lifts track: each cell's track is replaced by the mask given.
#pragma once

#include "utility/grid/DirectionMask.h"

#include <vector>

namespace Branwick::inline Shared {

struct SetRailsAction {
    struct RailsData {
        int X = 0;
        int Y = 0;
        DirectionMask RailsMask;  // replaces the cell's track
        bool SetUndeletable = false;
        DirectionMask Undeletable;
    };

    std::vector<RailsData> Rails;
    bool InitiatedByUser = false;
};

}
