#include "front_end/menu/MenuCamera.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"

namespace Branwick::inline Menu {
namespace {

constexpr float Reach = 0.25f;
constexpr float Pace = 0.1f;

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
    _initialPosition = Object().Position();
    _target = RandomDirection();
    const Ray sight{_initialPosition, Object().Forward()};
    // A camera that looks away from the ground keeps looking along the line that meets it behind.
    _lookat = sight.PointAt(Plane().SignedDistanceAlong(sight));
}

void MenuCamera::OnUpdate() {
    const float step = Clock::RealDelta() * Pace;
    _direction += (_target - Object().Position()) * step;
    _t += step;
    if (_t > 1) {
        _target = RandomDirection();
        _t = 0;
    }
    Object().SetPosition(Object().Position() + _direction * step);
    Object().LookAt(_lookat);
}

}
