// A cell of the level's grid, or a step from one cell to another. X grows eastwards and Y northwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace Branwick::inline Keel {

struct Vector2I {
    int X = 0;
    int Y = 0;

    static const Vector2I Zero;

    constexpr Vector2I() = default;
    constexpr Vector2I(int x, int y) : X(x), Y(y) {}

    // Each component replaced by its sign, which turns an offset into a unit step.
    constexpr Vector2I Clamped() const { return {(X > 0) - (X < 0), (Y > 0) - (Y < 0)}; }

    std::string ToString() const;

    friend constexpr bool operator==(Vector2I, Vector2I) = default;

    // Cells come from level files too, so the arithmetic wraps instead of overflowing.
    friend constexpr Vector2I operator+(Vector2I a, Vector2I b) {
        return {int(unsigned(a.X) + unsigned(b.X)), int(unsigned(a.Y) + unsigned(b.Y))};
    }
    friend constexpr Vector2I operator-(Vector2I a, Vector2I b) {
        return {int(unsigned(a.X) - unsigned(b.X)), int(unsigned(a.Y) - unsigned(b.Y))};
    }
    friend constexpr Vector2I operator*(Vector2I a, int m) {
        return {int(unsigned(a.X) * unsigned(m)), int(unsigned(a.Y) * unsigned(m))};
    }
    friend constexpr Vector2I operator*(int m, Vector2I a) { return a * m; }
    friend constexpr Vector2I operator/(Vector2I a, int d) { return {a.X / d, a.Y / d}; }

    constexpr Vector2I& operator+=(Vector2I step) { return *this = *this + step; }
    constexpr Vector2I& operator-=(Vector2I step) { return *this = *this - step; }
};

inline constexpr Vector2I Vector2I::Zero{};

}  // namespace Branwick::inline Keel

template <>
struct std::hash<Branwick::Vector2I> {
    std::size_t operator()(Branwick::Vector2I v) const noexcept {
        return std::hash<std::uint64_t>{}(std::uint64_t(std::uint32_t(v.Y)) << 32 | std::uint32_t(v.X));
    }
};
