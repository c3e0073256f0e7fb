/*
 * Turns pointer movement into moves, turns, scalings and lifts of the selected object. The shared
 * update notices a press on a handle, has the gizmo store the object's transform, and then calls
 * the handle's own BeginDrag, Dragging and EndDrag. Each drag step is worked out from the stored
 * transform and the starting point, not from the step before, so errors don't add up. The results
 * go to the gizmo, which reports them to its subscribers.
 */
#include "editor/gizmo/GizmoAxes.h"

#include "editor/EditorState.h"
#include "editor/gizmo/GizmoObject.h"
#include "game_state/actions/AddLevelObjectAction.h"
#include "platform/render/Camera.h"
#include "platform/render/casts/Collider.h"
#include "scene/objects/LevelObject.h"
#include "track_input/pointer/InputController.h"

namespace Branwick::inline LevelEditor {
namespace {

constexpr Plane Ground;

// Empty when the ray through the screen point doesn't meet the plane, so each caller needs its own
// fallback.
std::optional<Vec3> PointOn(const Plane& plane, const Vec2& screenPoint = Pointer::LastPosition()) {
    const Ray ray = Game::Camera().ScreenRay(screenPoint);
    const auto distance = plane.Intersect(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

// Needs a selected object and a transform already stored: the copy is placed where the drag
// started, with the metadata and arguments the model holds for the original.
void LeaveCopy(const GizmoObject& gizmo) {
    LevelObject& selected = *EditorState().SelectedLevelObject;
    const LevelObjectModel& object = Game::Model().LevelObjectsModel.Objects[selected.RuntimeId];
    Game::ActionSender().SendAction(AddLevelObjectAction{.PrefabId = selected.PrefabId(),
                                                         .Position = gizmo.StoredPosition(),
                                                         .Rotation = gizmo.StoredRotation(),
                                                         .KeepAltitude = true,
                                                         .Metadata = object.Metadata.Optional(),
                                                         .ActiveObjectArgs = object.ActiveObjectArgs.Optional()});
    // A new object selects itself, but it is the original that is being dragged.
    EditorState().SelectedLevelObject = selected;
    EditorState().NotifyChanged();
}

}

void GizmoAxis::OnUpdate() {
    const Vec2 pointer = Pointer::LastPosition();
    if (Pointer::WentDown() && InputController::IsWorldPress() &&
        Object().Get<Collider>().Cast(Game::Camera().ScreenRay(pointer))) {
        _dragging = true;
        // With no previous position the comparison below counts as movement, so the first Dragging
        // comes in the same frame as the press if the button is still held.
        _prevMousePos.reset();
        GizmoObject.StoreTransform();
        BeginDrag();
    }
    if (!_dragging)
        return;
    if (!Pointer::IsHeld()) {
        _dragging = false;
        EndDrag();
    } else if (std::exchange(_prevMousePos, pointer) != pointer) {
        // Runs only when the pointer has moved, so pressing or releasing Shift shows its effect at
        // the next movement.
        Dragging();
    }
}

Vec3 GizmoAxis::Centre() const {
    // The handle may stand above the ground, so it is projected to the screen and back onto the
    // plane. That gives a centre comparable with the pointer's own ground points.
    return PointOn(Ground, Vec2(Game::Camera().WorldToScreen(Object().Position()))).value_or(Object().Position());
}

void TranslateGizmoAxis::BeginDrag() {
    _initialPosition = PointOn(Ground).value_or(_initialPosition);
    _initialAltitude = Object().Position().y;
    if (Keyboard::IsControlHeld())
        LeaveCopy(GizmoObject);
}

void TranslateGizmoAxis::Dragging() {
    const auto hit = PointOn(Ground);
    if (!hit)
        return;
    // Grabbed at x = 2 with the pointer now at x = 5, an object stored at x = 10 goes to 13. Both
    // ground points have y = 0, so the stored height carries over.
    Vec3 position = *hit - _initialPosition + GizmoObject.StoredPosition();
    if (Keyboard::IsShiftHeld())
        position.y = _initialAltitude;
    GizmoObject.Translate(position, Keyboard::IsShiftHeld());
}

float RotateGizmoAxis::Angle() const {
    const Vec3 away = PointOn(Ground).value_or(_center) - _center;
    return Repeat(glm::degrees(std::atan2(away.z, away.x)), 360);
}

void RotateGizmoAxis::BeginDrag() {
    _center = Centre();
    _initialAngle = Angle();
}

void RotateGizmoAxis::Dragging() {
    // Yaw runs against the angle from atan2, hence start minus now. Stored at 350 and dragged from
    // 90 to 70, the object gets 350 + 20 = 370, which wraps to 10.
    const float rotation = Repeat(GizmoObject.StoredRotation() + (_initialAngle - Angle()), 360);
    GizmoObject.Rotate(rotation);
    Object().SetLocalEuler({0, rotation, 0});
}

void ScaleGizmoAxis::BeginDrag() {
    _center = Centre();
    _initialRadius = glm::distance(PointOn(Ground).value_or(_center), _center);
}

void ScaleGizmoAxis::Dragging() {
    const auto hit = PointOn(Ground);
    // A miss or a grab at the very centre gives 1, which also avoids dividing by zero. Grabbed at
    // radius 2 and pulled to 3, the factor is 1.5, and a stored scale of 1.2 becomes 1.8.
    const float factor = hit && _initialRadius > 0 ? glm::distance(*hit, _center) / _initialRadius : 1;
    GizmoObject.Scale(GizmoObject.StoredScale() * factor);
    Object().SetLocalScale(factor);
}

void AltitudeGizmoAxis::BeginDrag() {
    const Vec3 view = Game::Camera().ScreenRay(Pointer::LastPosition()).Direction;
    // An upright plane through the handle, turned towards the camera: dropping the view's y keeps
    // the normal level, so moving the pointer up the screen changes y on the plane.
    _plane = Plane::Through(Object().Position(), Normalized(Vec3(-view.x, 0, -view.z)));
    _initialPosition = PointOn(_plane).value_or(Object().Position());
}

void AltitudeGizmoAxis::Dragging() {
    // Only the height difference counts; sideways movement along the plane is ignored.
    const float lift = PointOn(_plane).value_or(_initialPosition).y - _initialPosition.y;
    GizmoObject.Translate(GizmoObject.StoredPosition() + Axis::Up * lift, true);
}

}
