// The gizmo's handles. Each notices a press on its own collider and follows the drag.
#pragma once

#include <optional>

#include "platform/core/SceneObject.h"

namespace Branwick::inline LevelEditor {

class GizmoObject;

class GizmoAxis : public Component {
public:
    explicit GizmoAxis(LevelEditor::GizmoObject& gizmo) : GizmoObject(gizmo) {}

protected:
    /// The gizmo has stored the transform by then.
    virtual void BeginDrag() = 0;
    virtual void Dragging() = 0;
    virtual void EndDrag() {}

    void OnUpdate() override;
    void OnDisable() override { _dragging = false; }
    /// Before the camera's scroller, which leaves a gizmo's drag alone.
    int UpdateOrder() const override { return -40; }

    /// Where the handle appears to stand on the plane y = 0.
    Vec3 Centre() const;

    LevelEditor::GizmoObject& GizmoObject;

private:
    bool _dragging = false;
    std::optional<Vec2> _prevMousePos;
};

/// With Control it leaves a copy behind; with Shift it keeps the height in the world.
class TranslateGizmoAxis final : public GizmoAxis {
public:
    using GizmoAxis::GizmoAxis;

private:
    void BeginDrag() override;
    void Dragging() override;

    Vec3 _initialPosition;
    float _initialAltitude = 0;
};

class RotateGizmoAxis final : public GizmoAxis {
public:
    using GizmoAxis::GizmoAxis;

private:
    void BeginDrag() override;
    void Dragging() override;
    void EndDrag() override { Object().SetLocalEuler({}); }
    float Angle() const;

    Vec3 _center;
    float _initialAngle = 0;
};

class ScaleGizmoAxis final : public GizmoAxis {
public:
    using GizmoAxis::GizmoAxis;

private:
    void BeginDrag() override;
    void Dragging() override;
    void EndDrag() override { Object().SetLocalScale(1); }

    Vec3 _center;
    float _initialRadius = 0;
};

class AltitudeGizmoAxis final : public GizmoAxis {
public:
    using GizmoAxis::GizmoAxis;

private:
    void BeginDrag() override;
    void Dragging() override;

    Plane _plane;
    Vec3 _initialPosition;
};

}
