// Lets a failing test show grid values as text instead of as bytes.
#pragma once

#include "utility/grid/DirectionMask.h"
#include "utility/grid/Vector4I.h"

#include <concepts>
#include <ostream>

namespace Branwick::inline Keel {

template <class T>
requires std::same_as<T, Vector2I> || std::same_as<T, Vector4I> || std::same_as<T, Direction> ||
    std::same_as<T, DirectionMask>
        std::ostream& operator<<(std::ostream& stream, const T& value) {
    return stream << value.ToString();
}

}
