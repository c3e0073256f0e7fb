/*
 * Writes both components as text, X first, such as "3, -1".
 */
#include "utility/grid/Vector2I.h"

#include <fmt/format.h>

namespace Branwick::inline Keel {

std::string Vector2I::ToString() const {
    return fmt::format("{}, {}", X, Y);
}

}  // namespace Branwick::inline Keel
