/*
 * Writes a mask as its directions' ids joined by '+', clockwise from north, such as "N+E"; empty
 * when none is contained.
 */
#include "utility/grid/DirectionMask.h"

namespace Branwick::inline Keel {

std::string DirectionMask::ToString() const {
    std::string text;
    // Direction::All leaves out None, so None never appears in the text.
    for (const Direction& direction : Direction::All) {
        if (!Contains(direction))
            continue;
        if (!text.empty())
            text += '+';
        text += direction.Id();
    }
    return text;
}

}  // namespace Branwick::inline Keel
