#pragma once

#include "platform/core/Math.h"

#include <cmath>
#include <cstdint>

namespace Branwick {

/// A colour packed into four bytes, for pixels and vertices. White by default.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(int red, int green, int blue, int alpha = 255)
        : r(static_cast<std::uint8_t>(red)),
          g(static_cast<std::uint8_t>(green)),
          b(static_cast<std::uint8_t>(blue)),
          a(static_cast<std::uint8_t>(alpha)) {}
    /// Clamps each channel and rounds halves to even.
    Color32(const Color& color) : Color32(Pack(color.r), Pack(color.g), Pack(color.b), Pack(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    static int Pack(float channel) { return static_cast<int>(std::rint(Clamp01(channel) * 255)); }
};

}  // namespace Branwick
