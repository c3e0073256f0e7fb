// Turns the pointer into the terrain point and the cells of the cursor runtime. It does nothing by itself: clicks and
// drags refresh it.
#pragma once

#include "platform/core/Event.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Client {

struct CursorController {
    /// Further than 0.62 from every centre the accurate cell stays what it was, so a diagonal drag skips the side
    /// cells.
    static constexpr float AccurateCellRadiusSq = 0.3844f;

    /// Raised with the new accurate cell.
    static inline Event<Vector2I> CursorUpdateHandler;

    /// When the point has not moved nothing is touched, so the changed flags stay set for the frame's later readers.
    static void UpdateCursor();
};

}
