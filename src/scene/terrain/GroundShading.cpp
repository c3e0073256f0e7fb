/*
 * Works out vertex colours for the ground from position, slope, height and seed alone, so a
 * rebuild with the same input gives the same colours. OfFacet multiplies a patch tint, a slope
 * tint, a small step per facet and the brightness of the height, while OfBorder keeps only the
 * middle tint and the brightness.
 */
#include "scene/terrain/GroundShading.h"

#include <cstdint>

namespace Branwick::inline Client::GroundShading {
namespace {

/// A vertex colour cannot be brighter than white, so the ground's shader multiplies them by this.
constexpr float GroundColorGain = 1.25f;
constexpr Color Cool = {0.89f, 0.945f, 0.955f};
constexpr Color Warm = {1.0f, 0.985f, 0.945f};
constexpr Color Slope = {1.0f, 0.92f, 0.88f};
constexpr float FacetContrast = 0.04f;
/// Higher ground is lighter, so that one terrace can be told from the next.
constexpr float LightPerHeight = 0.055f;
constexpr float LowestShaded = -1.5f;
constexpr float HighestShaded = 2.5f;
/// In cells.
constexpr float BroadPatch = 9;
constexpr float SmallPatch = 3.1f;

/// From 0 to 1, unrelated between points.
float Hash(const glm::ivec2& point, int seed) {
    // Unsigned arithmetic wraps, so negative coordinates are fine here.
    auto bits = static_cast<std::uint32_t>(point.x) * 0x9e3779b1u ^ static_cast<std::uint32_t>(point.y) * 0x85ebca77u ^
                static_cast<std::uint32_t>(seed);
    bits = (bits ^ bits >> 15) * 0x2c1b3c6du;
    bits = (bits ^ bits >> 13) * 0x297a2d39u;
    return static_cast<float>(bits >> 16) / 65535.0f;
}

float Brightness(float height) {
    // Height 0 gives 0.8 and the highest shaded 2.5 gives 0.91, so the clamp leaves room below
    // white for the tints.
    return (1 + LightPerHeight * glm::clamp(height, LowestShaded, HighestShaded)) / GroundColorGain;
}

float Noise(const Vec2& point, int seed) {
    const glm::ivec2 corner(glm::floor(point));
    const Vec2 share = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
    const auto at = [&](int x, int y) { return Hash(corner + glm::ivec2(x, y), seed); };
    return Lerp(Lerp(at(0, 0), at(1, 0), share.x), Lerp(at(0, 1), at(1, 1), share.x), share.y);
}

}  // namespace

Color32 OfFacet(const Vec3& center, const Vec3& normal, int seed) {
    const Vec2 place(center.x, center.z);
    const float warmth = 0.65f * Noise(place / BroadPatch, seed) + 0.35f * Noise(place / SmallPatch, ~seed);
    const Color patch = Lerp(Cool, Warm, InverseLerp(0.2f, 0.8f, warmth));
    // The bounds run downwards: a normal.y of 0.98 still gives white, and 0.8 gives the full slope
    // tint.
    const Color slope = Lerp(Color::White(), Slope, InverseLerp(0.98f, 0.8f, normal.y));
    // Corners on half cells put a facet's centre on sixths of a cell, so rounding removes float
    // error before hashing. The factor stays between 0.98 and 1.02.
    const float facet = 1 + FacetContrast * (Hash(glm::ivec2(glm::round(place * 6.0f)), seed) - 0.5f);
    return (patch * slope * facet * Brightness(center.y)).WithAlpha(1);
}

Color32 OfBorder(float height) {
    return (Lerp(Cool, Warm, 0.5f) * Brightness(height)).WithAlpha(0);
}

}  // namespace Branwick::inline Client::GroundShading
