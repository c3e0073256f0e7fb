// An arrow on the screen that points at a spot of the world, or at another widget.
#pragma once

#include "interface/tutorial/Bob.h"
#include "platform/ui/Widget.h"

namespace Branwick::inline UI {

class RailsCellArrow final : public Component {
public:
    /// The tip points down, and bobs above this widget.
    explicit RailsCellArrow(Widget& tip);

    void SetTarget(SceneObject& target);
    void SetTarget(const Vec3& targetPosition);
    void UpdatePosition();

private:
    void OnEnable() override { _bob.Restart(); }
    void OnLateUpdate() override;
    void PointAt(const Widget& widget);

    Handle<Widget> _tip;
    Handle<SceneObject> _target;
    Vec3 _targetPosition;
    Bob _bob;
};

}
