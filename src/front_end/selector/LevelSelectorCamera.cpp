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
void LevelSelectorCamera::OnLateUpdate() {
    const Vec2 screen = Screen::Size();
    const float laidOutFor = Canvas::ReferenceSize.x / Canvas::ReferenceSize.y;
    if (screen.y <= 0 || screen.x / screen.y >= laidOutFor) {
        _camera->FieldOfView = _lens;
        return;
    }
    const float widened = std::tan(glm::radians(_lens / 2)) * laidOutFor * screen.y / screen.x;
    _camera->FieldOfView = glm::degrees(2 * std::atan(widened));
}

void LevelSelectorCamera::MoveCamera(float dy) {
    MoveTarget(dy);
    Glide();
    Object().SetPosition(_offset + LevelSelector::SizeDelta * _position);
}

void LevelSelectorCamera::ForceMove(int levelsCount) {
    MoveTarget(static_cast<float>(levelsCount));
    Object().SetPosition(_offset + LevelSelector::SizeDelta * TargetPosition);
}

void LevelSelectorCamera::MoveTarget(float distance) {
    const Vec3& road = LevelSelector::SizeDelta;
    const float length = glm::length(road);
    // Without a road there is nowhere to go, and the sums below would make the position NaN.
    if (length == 0)
        return;
    // The lens' degrees are taken off the road's units, so only a narrow one reaches the last panel. A road that
    // does not climb has no such end.
    const float end =
        road.y == 0 ? std::numeric_limits<float>::infinity() : std::abs((road.y - _camera->FieldOfView + 1) / road.y);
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
