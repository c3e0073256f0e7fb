/*
 * Converts between world, viewport and screen positions, and yields the planes and matrix that
 * bound a view. Rays, point conversion, planes and the orthographic matrix take the view's extent
 * from HalfSizeAt, which must therefore agree with the perspective matrix. Enabling a camera
 * stamps it with a rising number, by which Main settles ties in priority.
 */
#include "platform/render/Camera.h"

#include "platform/core/Screen.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Branwick {

Camera* Camera::Main() {
    const auto rank = [](const Camera* camera) { return std::pair(camera->Priority, camera->_enabledAs); };
    return AllLive().empty() ? nullptr : std::ranges::max(AllLive(), {}, rank);
}

void Camera::OnEnable() {
    static std::uint64_t enabledSoFar = 0;
    // Enabling again takes a fresh number, so the camera moves ahead of others with its priority.
    _enabledAs = ++enabledSoFar;
    JoinLiveSet();
}

float Camera::Aspect() const {
    return _aspect.value_or(Screen::Size().x / Screen::Size().y);
}

Vec2 Camera::HalfSizeAt(float distance, float aspect) const {
    const float half =
        OrthographicHeight ? *OrthographicHeight / 2 : distance * std::tan(glm::radians(FieldOfView) / 2);
    return {half * aspect, half};
}

Ray Camera::ScreenRay(const Vec2& screenPoint) const {
    return ViewportRay(screenPoint / Screen::Size());
}

Ray Camera::ViewportRay(const Vec2& viewportPoint) const {
    const Quat rotation = Object().Rotation();
    const Vec3 onNearPlane = rotation * Vec3((viewportPoint * 2.0f - 1.0f) * HalfSizeAt(Near, Aspect()), Near);
    return {Object().Position() + onNearPlane,
            OrthographicHeight ? rotation * Axis::Forward : glm::normalize(onNearPlane)};
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    return WorldToViewport(point) * Vec3(Screen::Size(), 1);
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (point - Object().Position());
    const Vec2 half = HalfSizeAt(seen.z, Aspect());
    // In perspective the half size is 0 for a point level with the eye, which would mean dividing
    // by zero.
    return half.y == 0 ? Vec3(0) : Vec3(Vec2(seen) / half * 0.5f + 0.5f, seen.z);
}

std::array<Plane, 6> Camera::FrustumPlanes(float aspect) const {
    // One of these two vanishes: in perspective atEye is 0 and the side planes meet at the eye;
    // without it slope is 0 and they run parallel. At 90 degrees and aspect 1, slope is 1 and the
    // left normal is (1, 0, 1) before normalising.
    const Vec2 atEye = HalfSizeAt(0, aspect);
    const Vec2 slope = HalfSizeAt(1, aspect) - atEye;
    const Quat rotation = Object().Rotation();
    const auto plane = [&](const Vec3& point, const Vec3& normal) {
        return Plane::Through(Object().Position() + rotation * point, rotation * glm::normalize(normal));
    };
    return {plane({-atEye.x, 0, 0}, {1, 0, slope.x}), plane({atEye.x, 0, 0}, {-1, 0, slope.x}),
            plane({0, -atEye.y, 0}, {0, 1, slope.y}), plane({0, atEye.y, 0}, {0, -1, slope.y}),
            plane({0, 0, Near}, Axis::Forward),       plane({0, 0, Far}, -Axis::Forward)};
}

Mat4 Camera::Projection(float aspect) const {
    const Vec2 half = HalfSizeAt(Near, aspect);
    return OrthographicHeight ? glm::ortho(-half.x, half.x, -half.y, half.y, Near, Far)
                              : glm::perspective(glm::radians(FieldOfView), aspect, Near, Far);
}

}  // namespace Branwick
