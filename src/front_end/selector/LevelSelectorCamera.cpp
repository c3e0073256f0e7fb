#include "front_end/selector/LevelSelectorCamera.h"

#include <algorithm>
#include <limits>

#include "front_end/selector/LevelSelector.h"
#include "platform/core/Clock.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace Branwick::inline Menu {

void LevelSelectorCamera::OnWake() {
    CachedComponentsBehaviour::OnWake();
    _offset = Object().Position();
    _lens = _camera->FieldOfView;
}

// The road is laid out for screens at least four by three; a narrower one widens the lens, so that the panels
// keep their buttons clear of the garage.
float LevelSelectorCamera::HalfHeight() const {
    const Vec2 screen = Screen::Size();
    const float laidOutFor = Canvas::ReferenceSize.x / Canvas::ReferenceSize.y;
    const float laidOut = std::tan(glm::radians(_lens / 2));
    return screen.y <= 0 || screen.x / screen.y >= laidOutFor ? laidOut : laidOut * laidOutFor * screen.y / screen.x;
}

float LevelSelectorCamera::Lift() const {
    return (HalfHeight() - std::tan(glm::radians(_lens / 2))) * RoadDistance;
}

void LevelSelectorCamera::OnLateUpdate() {
    _camera->FieldOfView = glm::degrees(2 * std::atan(HalfHeight()));
    // Wherever the camera was put, by a glide or at once.
    if (const float lift = Lift(); lift != _lift) {
        Object().SetPosition(Object().Position() + Axis::Up * (lift - _lift));
        _lift = lift;
    }
}

void LevelSelectorCamera::MoveCamera(float dy) {
    MoveTarget(dy);
    Glide();
    PlaceAt(_position);
}

void LevelSelectorCamera::ForceMove(int levelsCount) {
    MoveTarget(static_cast<float>(levelsCount));
    PlaceAt(TargetPosition);
}

void LevelSelectorCamera::PlaceAt(float fraction) {
    Object().SetPosition(_offset + Axis::Up * _lift + LevelSelector::SizeDelta * fraction);
}

void LevelSelectorCamera::MoveTarget(float distance) {
    const Vec3& road = LevelSelector::SizeDelta;
    const float length = glm::length(road);
    // Without a road there is nowhere to go, and the sums below would make the position NaN.
    if (length == 0)
        return;
    // The layout's lens, in degrees, is taken off the road's units, which leaves the last panel just below the top
    // of the view. A widened lens sees as much further up as it is lifted: it stops that much sooner, so that the top
    // of its view is the same. A road that does not climb has no such end.
    const float end =
        road.y == 0 ? std::numeric_limits<float>::infinity() : std::abs((road.y - _lens + 1 - 2 * Lift()) / road.y);
    TargetPosition = std::clamp(TargetPosition + distance / length, 0.f, end);
}

// A critically damped spring that never overshoots.
void LevelSelectorCamera::Glide() {
    const float omega = 2 / MovingTime;
    const float x = omega * Clock::Delta();
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float gap = _position - TargetPosition;
    const float push = (_velocity + omega * gap) * Clock::Delta();
    _velocity = (_velocity - omega * push) * decay;
    _position = TargetPosition + (gap + push) * decay;
    if ((gap < 0) == (_position > TargetPosition)) {
        _position = TargetPosition;
        _velocity = 0;
    }
}

}
