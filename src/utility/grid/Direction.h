// One of the eight compass steps, or the special values None (no step) and Invalid (no answer).
// The compass directions are numbered by bit, clockwise from north; N is +Y.
#pragma once

#include "utility/grid/Vector2I.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <string_view>

namespace Branwick::inline Keel {

class Direction {
public:
    static const Direction Invalid, None, N, NE, E, SE, S, SW, W, NW;
    static const std::array<Direction, 8> All;
    static const std::array<Direction, 4> All4;
    static const std::array<Direction, 9> AllAndNone;

    // Equal to Invalid.
    constexpr Direction() = default;

    // For readers of stored directions; game code uses the named values. The id is held inline, so that a direction
    // never allocates: one longer than any real id is cut short.
    constexpr Direction(int mask, std::string_view id, Vector2I delta) : _mask(mask), _delta(delta) {
        std::copy_n(id.begin(), std::min(id.size(), _id.size() - 1), _id.begin());
    }

    // Invalid for anything but a single compass bit or the bit of None.
    static constexpr Direction FromMask(int mask);

    // Invalid for a step longer than one cell: see Vector2I::Clamped.
    static constexpr Direction FromDelta(Vector2I delta);
    static constexpr Direction FromDelta(int x, int y) { return FromDelta({x, y}); }

    constexpr int Mask() const { return _mask; }
    constexpr std::string_view Id() const { return _id.data(); }
    constexpr Vector2I Delta() const { return _delta; }

    // Turns of 45 degrees, and with the suffix 4 of 90 degrees.
    constexpr Direction NextCW() const { return FromMask((_mask & 0x7F) << 1 | (_mask >> 7 & 1)); }
    constexpr Direction NextCW4() const { return FromMask((_mask & 0x3F) << 2 | (_mask >> 6 & 3)); }
    constexpr Direction NextCCW() const { return FromMask((_mask & 1) << 7 | _mask >> 1); }
    constexpr Direction NextCCW4() const { return FromMask((_mask & 3) << 6 | _mask >> 2); }
    constexpr Direction Negative() const { return FromMask(_mask << 4 <= 128 ? _mask << 4 : _mask >> 4); }

    std::string ToString() const { return std::string(Id()); }

    friend constexpr bool operator==(const Direction& a, const Direction& b) { return a._mask == b._mask; }

private:
    int _mask = 0;
    std::array<char, 4> _id{};
    Vector2I _delta;
};

inline constexpr Direction Direction::Invalid{0, "", {0, 0}};
inline constexpr Direction Direction::None{256, " ", {0, 0}};
inline constexpr Direction Direction::N{1, "N", {0, 1}};
inline constexpr Direction Direction::NE{2, "NE", {1, 1}};
inline constexpr Direction Direction::E{4, "E", {1, 0}};
inline constexpr Direction Direction::SE{8, "SE", {1, -1}};
inline constexpr Direction Direction::S{16, "S", {0, -1}};
inline constexpr Direction Direction::SW{32, "SW", {-1, -1}};
inline constexpr Direction Direction::W{64, "W", {-1, 0}};
inline constexpr Direction Direction::NW{128, "NW", {-1, 1}};

inline constexpr std::array<Direction, 8> Direction::All{N, NE, E, SE, S, SW, W, NW};
inline constexpr std::array<Direction, 4> Direction::All4{N, E, S, W};
inline constexpr std::array<Direction, 9> Direction::AllAndNone{N, NE, E, SE, S, SW, W, NW, None};

constexpr Direction Direction::FromMask(int mask) {
    const auto bits = unsigned(mask);
    if (!std::has_single_bit(bits) || bits > unsigned(None._mask))
        return Invalid;
    return AllAndNone[std::size_t(std::countr_zero(bits))];
}

constexpr Direction Direction::FromDelta(Vector2I delta) {
    for (const Direction& direction : AllAndNone)
        if (direction._delta == delta)
            return direction;
    return Invalid;
}

}  // namespace Branwick::inline Keel

template <>
struct std::hash<Branwick::Direction> {
    std::size_t operator()(const Branwick::Direction& direction) const noexcept { return unsigned(direction.Mask()); }
};
