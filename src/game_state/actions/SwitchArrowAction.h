// Turns the junction of a cell.
#pragma once

namespace Branwick::inline Shared {

struct SwitchArrowAction {
    int CellX = 0;
    int CellY = 0;
};

}
