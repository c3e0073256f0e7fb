/*
 * Computes steps, rotations, matrices and plane hits from the arguments alone. Rotations are taken
 * apart and built through a 3x3 matrix whose columns are the turned x, y and z axes. Near-zero
 * lengths and slopes share one threshold.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace Branwick {
namespace {

constexpr float Negligible = 1e-5f;

template <class Vector>
Vector UnitOrZero(const Vector& vector) {
    const float length = glm::length(vector);
    return length > Negligible ? vector / length : Vector(0);
}

}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(1.f, target - current) * maxStep;
}

// Within maxStep it returns the target itself, so repeated steps arrive exactly and never
// overshoot.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxStep) {
    const float distance = glm::distance(current, target);
    return distance <= maxStep || distance == 0 ? target : current + (target - current) / distance * maxStep;
}

// Flooring makes -30 in 360 give 330. A tiny negative value can round up to length itself; the
// last test turns that, and NaN, into 0.
float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

Vec2 Normalized(const Vec2& vector) {
    return UnitOrZero(vector);
}

Vec3 Normalized(const Vec3& vector) {
    return UnitOrZero(vector);
}

Quat AroundAxis(const Vec3& axis, float degrees) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(const Vec3& degrees) {
    return AroundAxis(Axis::Up, degrees.y) * AroundAxis(Axis::Right, degrees.x) * AroundAxis(Axis::Forward, degrees.z);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // How far the turned z axis reaches horizontally: 1 when level, 0 when straight up or down,
    // where yaw can no longer be read from it.
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 angles{std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)};
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < Negligible)
        angles = {angles.x, std::atan2(-axes[0].z, axes[0].x), 0};
    angles = glm::degrees(angles);
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

Quat Facing(const Vec3& forward, const Vec3& up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0))
        return {1, 0, 0, 0};
    Vec3 x = Normalized(glm::cross(up, z));
    // Up was zero or parallel to z. The substitute is picked by z so that it is never parallel:
    // for z straight up it is (0, 0, -1), which gives x = (1, 0, 0).
    if (x == Vec3(0))
        x = Normalized(glm::cross(std::abs(z.z) < 0.5f ? -z.y * Axis::Forward + z.x * Axis::Up : Axis::Up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 ComposeMatrix(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute axes add up what each side contributes whatever its sign: a cube of side 2 turned
    // 45 degrees about y becomes about 2.83 wide and deep, still 2 high.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return FromCenter(TransformPoint(matrix, Center()), reach * Size());
}

std::optional<float> Plane::Intersect(const Ray& ray) const {
    const float approach = glm::dot(Normal, ray.Direction);
    if (std::abs(approach) < Negligible)
        return std::nullopt;
    // From 10 above a floor, looking straight down, this is -10 / -1 = 10; looking up it is -10,
    // behind the origin, and gives nothing.
    const float distance = -DistanceTo(ray.Origin) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

// A result of 0 can also mean that the origin lies on the plane.
float Plane::SignedDistanceAlong(const Ray& ray) const {
    const float approach = glm::dot(Normal, ray.Direction);
    return std::abs(approach) < Negligible ? 0 : -DistanceTo(ray.Origin) / approach;
}

}
