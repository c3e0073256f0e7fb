// Four integers. The game keeps a cell's corner levels in one: X south-west, Y south-east, Z north-west, W north-east.
#pragma once

#include "utility/grid/Vector2I.h"

#include <string>

namespace Branwick::inline Keel {

struct Vector4I {
    int X = 0;
    int Y = 0;
    int Z = 0;
    int W = 0;

    constexpr Vector4I() = default;
    constexpr Vector4I(int x, int y, int z, int w) : X(x), Y(y), Z(z), W(w) {}

    // Throws std::out_of_range outside 0..3.
    int operator[](int index) const;

    std::string ToString() const;

    friend constexpr bool operator==(const Vector4I&, const Vector4I&) = default;
    friend Vector4I operator+(const Vector4I& a, const Vector4I& b);
    friend Vector4I operator-(const Vector4I& a, const Vector4I& b);
};

}  // namespace Branwick::inline Keel

template <>
struct std::hash<Branwick::Vector4I> {
    std::size_t operator()(const Branwick::Vector4I& v) const noexcept {
        const std::hash<Branwick::Vector2I> half;
        return half({v.X, v.Y}) * 31 + half({v.Z, v.W});
    }
};
