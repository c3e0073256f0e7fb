// Vectors, rotations and small geometric values. Space is left-handed with y up; angles are in degrees, and a positive
// yaw turns clockwise seen from above.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace Branwick {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}

/// NaN gives 0.
constexpr float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// t is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where value lies between the two, clamped to 0..1.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep);

/// Wraps value into 0..length.
float Repeat(float value, float length);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(const Vec2& vector);
Vec3 Normalized(const Vec3& vector);

/// Rolls about z, then pitches about x, then yaws about y.
Quat FromEuler(const Vec3& degrees);
/// Each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);
Quat AroundAxis(const Vec3& axis, float degrees);
/// Turns +z towards forward; no rotation for a zero vector.
Quat Facing(const Vec3& forward, const Vec3& up = Axis::Up);
/// Along the shorter arc; t is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale);
inline Vec3 TransformPoint(const Mat4& matrix, const Vec3& point) {
    return Vec3(matrix * Vec4(point, 1));
}
inline Vec3 TransformVector(const Mat4& matrix, const Vec3& vector) {
    return Vec3(matrix * Vec4(vector, 0));
}

/// An sRGB colour with straight alpha, each channel 0..1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;
};

/// A rectangle from its bottom-left to its top-right corner.
struct Rect {
    Vec2 Min, Max;

    static Rect FromSize(const Vec2& min, const Vec2& size) { return {min, min + size}; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    bool Contains(const Vec2& p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    bool Overlaps(const Rect& o) const {
        return Min.x < o.Max.x && o.Min.x < Max.x && Min.y < o.Max.y && o.Min.y < Max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 Min, Max;

    static Bounds FromCenter(const Vec3& center, const Vec3& size) {
        return {center - size * 0.5f, center + size * 0.5f};
    }
    Vec3 Size() const { return Max - Min; }
    Vec3 Center() const { return (Min + Max) * 0.5f; }
    bool Contains(const Vec3& point) const { return glm::clamp(point, Min, Max) == point; }
    void Include(const Vec3& point) { *this = {glm::min(Min, point), glm::max(Max, point)}; }
    void Include(const Bounds& other) { *this = {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
    /// The smallest axis-aligned box round the transformed one.
    Bounds Transformed(const Mat4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

/// Direction has unit length.
struct Ray {
    Vec3 Origin;
    Vec3 Direction = Axis::Forward;

    Vec3 PointAt(float distance) const { return Origin + Direction * distance; }
};

/// The points p with dot(Normal, p) + Offset = 0.
struct Plane {
    Vec3 Normal = Axis::Up;
    float Offset = 0;

    static Plane Through(const Vec3& point, const Vec3& normal) { return {normal, -glm::dot(normal, point)}; }
    /// Positive on the side the normal points to.
    float DistanceTo(const Vec3& point) const { return glm::dot(Normal, point) + Offset; }
    /// How far along the ray it meets the plane, if it does so ahead of its origin.
    std::optional<float> Intersect(const Ray& ray) const;
    /// How far along the ray, or back along it when negative, the ray's line meets the plane; 0 when it runs parallel.
    float SignedDistanceAlong(const Ray& ray) const;
};

}
