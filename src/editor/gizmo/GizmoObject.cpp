/*
 * Builds the gizmo and keeps it on the selected object. Its four handles are children, each with a
 * mesh, a collider and the component that follows its drag. They are active only while something
 * is selected, and the transform stored at the start of a drag is what they all measure from.
 */
#include "editor/gizmo/GizmoObject.h"

#include "editor/gizmo/GizmoAxes.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/casts/MeshCollider.h"
#include "platform/ui/Theme.h"
#include "scene/Layers.h"
#include "scene/level/Game.h"
#include "scene/templates/GamePrefabs.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline LevelEditor {
namespace {

Handle<GizmoObject> instance;

// Sized so that no two handles overlap as the camera sees them.
constexpr float MoveSide = 1.6f;
constexpr float TurnInnerRadius = 3.1f, TurnOuterRadius = 3.8f;
constexpr float ScaleReach = 3.4f, ScaleKnob = 0.9f;
constexpr float LiftFoot = 2.2f, LiftTop = 4.4f;

Mesh MovePad() {
    Mesh pad;
    pad.AddBox(Vec3(0), {MoveSide, 0.1f, MoveSide}, Theme::Accent);
    return pad;
}

Mesh Ring(float inner, float outer, int sides, const Color& color) {
    Mesh ring;
    // A point at the given radius, turned about the vertical. With 32 sides each step is 11.25
    // degrees, and the last quad's far edge, at 360, meets the first.
    const auto at = [&](int side, float radius) {
        return AroundAxis(Axis::Up, 360.f * static_cast<float>(side) / static_cast<float>(sides)) * Axis::Forward *
               radius;
    };
    for (int side = 0; side < sides; ++side)
        ring.AddQuad(at(side, outer), at(side + 1, outer), at(side + 1, inner), at(side, inner), color);
    return ring;
}

Mesh ScaleKnobs() {
    Mesh knobs;
    for (const float side : {-ScaleReach, ScaleReach})
        knobs.AddBox({side, 0, side}, Vec3(ScaleKnob), Theme::Bad);
    return knobs;
}

Mesh LiftPole() {
    Mesh pole;
    // The box is given by centre and full size: from 2.2 to 4.4 the centre is 3.3 and the height
    // 2.2.
    pole.AddBox({0, (LiftFoot + LiftTop) / 2, 0}, {0.3f, LiftTop - LiftFoot, 0.3f}, Theme::OnAccent);
    pole.AddBox({0, LiftTop, 0}, Vec3(0.8f, 0.4f, 0.8f), Theme::OnAccent);
    return pole;
}

template <class AxisKind>
void AddHandle(GizmoObject& gizmo, const char* name, Mesh shape) {
    // The renderer and the collider share one mesh, so what can be grabbed is exactly what is
    // drawn.
    const auto mesh = std::make_shared<Mesh>(std::move(shape));
    SceneObject& handle = gizmo.Object().CreateChild(name);
    handle.Add<MeshRenderer>(
        mesh, MakeMaterial({.Blend = Blending::Alpha, .Tint = Color{1, 1, 1, 0.85f}, .AlwaysOnTop = true}));
    handle.Add<MeshCollider>(mesh);
    handle.Add<AxisKind>(gizmo);
}

}

GizmoObject& GizmoObject::Instance() {
    // Checked through a handle, so a gizmo that is gone is replaced at the next call. IsAlive asks
    // the same without making one.
    if (!instance)
        instance = Pool::Instantiate<GizmoObject>(*Game::Prefabs().LevelEditor.Gizmo);
    return *instance;
}

bool GizmoObject::IsAlive() {
    return static_cast<bool>(instance);
}

void GizmoObject::Build(SceneObject& object) {
    object.SetLayer(Layers::Gizmo);
    GizmoObject& gizmo = object.Add<GizmoObject>();
    AddHandle<TranslateGizmoAxis>(gizmo, "Translate", MovePad());
    AddHandle<RotateGizmoAxis>(gizmo, "Rotate", Ring(TurnInnerRadius, TurnOuterRadius, 32, Theme::Gold));
    AddHandle<ScaleGizmoAxis>(gizmo, "Scale", ScaleKnobs());
    AddHandle<AltitudeGizmoAxis>(gizmo, "Altitude", LiftPole());
}

void GizmoObject::SetSelection(SceneObject* selection) {
    _selection = selection;
    // Only the handles are switched off. The gizmo itself stays active, and a handle that is
    // disabled gives up its drag.
    for (SceneObject* axis : Object().Children())
        axis->SetActive(selection != nullptr);
}

void GizmoObject::StoreTransform() {
    // Needs a selection. The handles that call this are active only while there is one.
    _storedPosition = _selection->Position();
    _storedRotation = _selection->Euler().y;
    _storedScale = _selection->LocalScale();
}

void GizmoObject::OnLateUpdate() {
    // Done late in the frame, to pick up moves made during the update. Only the position is
    // followed, so the handles don't turn or grow with the object.
    if (_selection)
        Object().SetPosition(_selection->Position());
}

}
