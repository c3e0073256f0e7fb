/*
 * Places the arrow anew in each late update, so it follows a target or a camera that moves. A
 * target that has a widget is pointed at on the screen; otherwise the arrow is pinned to a
 * position in the world.
 */
#include "interface/tutorial/RailsCellArrow.h"

#include <cmath>

#include "platform/core/Screen.h"
#include "scene/canvas/GameCanvasVC.h"

namespace Branwick::inline UI {
namespace {

constexpr float BobHeight = 14;
constexpr float BobRadiansPerSecond = 4;
constexpr float HalfTurn = 180;

}

RailsCellArrow::RailsCellArrow(Widget& tip) : _tip(tip), _bob(BobRadiansPerSecond) {}

void RailsCellArrow::SetTarget(SceneObject& target) {
    _bob.Restart();
    _target = target;
    UpdatePosition();
}

void RailsCellArrow::SetTarget(const Vec3& targetPosition) {
    _bob.Restart();
    // A target left over from before would take precedence over the position.
    _target = {};
    _targetPosition = targetPosition;
    UpdatePosition();
}

void RailsCellArrow::UpdatePosition() {
    if (const Widget* widget = _target ? _target->Find<Widget>() : nullptr)
        return PointAt(*widget);
    // Undoes the half turn that PointAt may have left.
    Object().SetLocalEuler({});
    GameCanvasVC::PinToWorld(Object(), _target ? _target->Position() : _targetPosition);
}

// From the side of the screen's middle, where there is room.
void RailsCellArrow::PointAt(const Widget& widget) {
    const Rect area = widget.ScreenRect();
    const Vec2 centre = (area.Min + area.Max) / 2.f;
    // On a screen 1080 high, a widget from y 900 to 1000 has its centre at 950, above 540, so the
    // arrow sits at 900 and is turned to point up.
    const bool fromBelow = centre.y > Screen::Size().y / 2;
    Object().SetLocalEuler({0, 0, fromBelow ? HalfTurn : 0});
    Object().Get<Widget>().SetScreenPosition({centre.x, fromBelow ? area.Min.y : area.Max.y});
}

void RailsCellArrow::OnLateUpdate() {
    UpdatePosition();
    // The absolute value keeps the tip on one side of its resting place, between 0 and 14, and
    // gives two hops per turn of the phase.
    _tip->Position.y = std::abs(_bob.Advance()) * BobHeight;
}

}
