#include "front_end/menu/MenuCamera.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace Branwick::inline Menu {
namespace {

constexpr float Reach = 0.25f;
constexpr float Pace = 0.1f;
/// In pixels at the point looked at, round which the view turns: nearer and further points move half as far, less
/// than the shifts by which a still picture's edges are smoothed, so the steps cannot be told from a glide.
constexpr float ShownStep = 1;

Vec3 InsideUnitSphere() {
    Vec3 point;
    do
        point = {Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f)};
    while (glm::length(point) > 1);
    return point;
}

}

Vec3 MenuCamera::RandomDirection() const {
    return _initialPosition + InsideUnitSphere() * Reach;
}

void MenuCamera::OnStart() {
    _initialPosition = _position = Object().Position();
    _target = RandomDirection();
    const Ray sight{_initialPosition, Object().Forward()};
    // A camera that looks away from the ground keeps looking along the line that meets it behind.
    _lookat = sight.PointAt(Plane().SignedDistanceAlong(sight));
}

void MenuCamera::OnUpdate() {
    const float step = Clock::RealDelta() * Pace;
    _direction += (_target - _position) * step;
    _t += step;
    if (_t > 1) {
        _target = RandomDirection();
        _t = 0;
    }
    _position += _direction * step;
    if (ShiftSinceShown() < ShownStep)
        return;
    Object().SetPosition(_position);
    Object().LookAt(_lookat);
}

float MenuCamera::ShiftSinceShown() const {
    const Camera* lens = Object().Find<Camera>();
    const float distance = glm::distance(Object().Position(), _lookat);
    if (!lens || lens->OrthographicHeight || distance <= 0)
        return ShownStep;
    const float pixelsPerUnit = Screen::Height() / (2 * distance * std::tan(glm::radians(lens->FieldOfView / 2)));
    return glm::distance(_position, Object().Position()) * pixelsPerUnit;
}

}
