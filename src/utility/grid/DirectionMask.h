// A set of directions held as bits. A cell's rails, bridge deck, tunnel and undeletable track are each one mask.
#pragma once

#include "utility/grid/Direction.h"

#include <string>

namespace Branwick::inline Keel {

class DirectionMask {
public:
    static const DirectionMask Empty;

    constexpr DirectionMask() = default;
    constexpr explicit DirectionMask(int mask) : _mask(mask) {}
    constexpr explicit DirectionMask(const Direction& direction) : _mask(direction.Mask()) {}

    constexpr int ToInt() const { return _mask; }
    constexpr bool IsEmpty() const { return _mask == 0; }
    constexpr bool Contains(const Direction& direction) const { return (_mask & direction.Mask()) != 0; }

    // The first contained direction clockwise from north; Invalid when there is none.
    constexpr Direction FirstDirection() const {
        const int compass = _mask & 0xFF;
        return Direction::FromMask(compass & -compass);
    }

    constexpr DirectionMask Without(const Direction& direction) const { return Without(DirectionMask(direction)); }
    constexpr DirectionMask Without(DirectionMask other) const { return DirectionMask(_mask & ~other._mask); }

    // Every direction turned by 45 degrees, and with the suffix 4 by 90 degrees.
    constexpr DirectionMask NextCW() const { return DirectionMask((_mask << 1 & 0xFE) | (_mask >> 7 & 1)); }
    constexpr DirectionMask NextCW4() const { return DirectionMask((_mask << 2 & 0xFC) | (_mask >> 6 & 3)); }
    constexpr DirectionMask NextCCW() const { return DirectionMask(_mask >> 1 | (_mask << 7 & 0x80)); }
    constexpr DirectionMask NextCCW4() const { return DirectionMask(_mask >> 2 | (_mask << 6 & 0xC0)); }

    // The contained directions joined by "+", such as "N+SE".
    std::string ToString() const;

    friend constexpr bool operator==(DirectionMask, DirectionMask) = default;

private:
    int _mask = 0;
};

inline constexpr DirectionMask DirectionMask::Empty{};

constexpr DirectionMask operator|(DirectionMask a, DirectionMask b) {
    return DirectionMask(a.ToInt() | b.ToInt());
}
constexpr DirectionMask operator|(DirectionMask a, const Direction& b) {
    return a | DirectionMask(b);
}
constexpr DirectionMask operator|(const Direction& a, DirectionMask b) {
    return b | a;
}
constexpr DirectionMask operator|(const Direction& a, const Direction& b) {
    return DirectionMask(a) | b;
}
constexpr DirectionMask operator&(DirectionMask a, DirectionMask b) {
    return DirectionMask(a.ToInt() & b.ToInt());
}

}  // namespace Branwick::inline Keel

template <>
struct std::hash<Branwick::DirectionMask> {
    std::size_t operator()(Branwick::DirectionMask mask) const noexcept { return unsigned(mask.ToInt()); }
};
