// Placing, selecting and deleting.
#include "editor/objects/LevelEditorObjectVC.h"

#include "editor/gizmo/GizmoObject.h"
#include "editor/objects/ObjectPalette.h"
#include "editor/session/LevelEditorController.h"
#include "game_state/actions/AddLevelObjectAction.h"
#include "game_state/actions/DeleteLevelObjectAction.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "scene/objects/LevelObject.h"
#include "track_input/pointer/InputController.h"

namespace Branwick::inline LevelEditor {
namespace {

// Needs an object chosen for placing. If the cursor has no point nothing is added, but the placing
// still ends unless Shift is held, which keeps the same object ready for another click.
void Place(LevelEditorRuntime& editor) {
    if (const auto& point = Game::Runtime().CursorRuntime.CursorPoint)
        Game::ActionSender().SendAction(
            AddLevelObjectAction{.PrefabId = *editor.PlacingLevelObject,
                                 .Position = TerrainModelUtils::GetPointOnSurface(Game::Model().TerrainModel, *point)});
    if (!Keyboard::IsShiftHeld()) {
        editor.PlacingLevelObject.reset();
        editor.SelectedVertices.clear();
    }
}

}

void LevelEditorObjectVC::OnEnable() {
    // Editor state such as the mode and selection reports its changes through this event, so it is
    // subscribed to besides the bindings of the base class.
    _changed = EditorState().Changed.Subscribe([this] { OnRuntimeChange(); });
    BindedComponent::OnEnable();
}

void LevelEditorObjectVC::OnDisable() {
    _changed.Reset();
    BindedComponent::OnDisable();
}

void LevelEditorObjectVC::OnUpdate() {
    if (Keyboard::WentDown(KeyCode::Delete) || Keyboard::WentDown(KeyCode::Backspace))
        _deleteKeyIsOurs = !LevelEditorController::FocusGrabbed();
    if ((Keyboard::WentUp(KeyCode::Delete) || Keyboard::WentUp(KeyCode::Backspace)) && _deleteKeyIsOurs)
        OnDeleteObjectClick();
}

// Brings the palette, gizmo and properties panel in line with the editor's state. A stale
// selection is dropped first, so none of them is shown for an object that is gone.
void LevelEditorObjectVC::OnRuntimeChange() {
    LevelEditorRuntime& editor = EditorState();
    if (editor.Mode == LevelEditorStateMode::None)
        return;
    const bool isObjectsMode = editor.Mode == LevelEditorStateMode::Objects;
    // Outside the objects mode the palette shows nothing as being placed, though the state keeps
    // the choice.
    Ui.Palette->SetPlacingLevelObject(isObjectsMode ? editor.PlacingLevelObject : std::nullopt);

    // A copy that went back to the pool may still be known by its handle.
    const LevelObject* selected = editor.SelectedLevelObject.Get();
    // The object must be live in the scene and also present in the model; failing either, the
    // result is null.
    const LevelObjectModel* object =
        selected && selected->IsLive() ? Game::Model().LevelObjectsModel.Objects.Find(selected->RuntimeId) : nullptr;
    if (!object)
        editor.SelectedLevelObject = nullptr;

    // True only with both pointers set, which is what lets the lines below dereference them.
    const bool isShown = isObjectsMode && object;
    GizmoObject::Instance().SetSelection(isShown ? &selected->Object() : nullptr);
    Ui.ObjectProperties->SetActive(isShown);
    if (isShown)
        ShowObject(*selected, *object);
}

void LevelEditorObjectVC::OnPointerUp(PointerEvent& event) {
    LevelEditorRuntime& editor = EditorState();
    // The release that ends a gizmo drag arrives here too. It is passed over whether the gizmo's
    // controller has already claimed it or the drag is still marked, so letting go of a handle
    // doesn't change the selection.
    if (event.Used || editor.DraggingGizmo || editor.Mode != LevelEditorStateMode::Objects ||
        event.Button != MouseButton::Left)
        return;
    if (editor.PlacingLevelObject) {
        Place(editor);
        event.Used = true;
    } else {
        const auto hit = InputController::CastCursor(LevelObject::LayerMask);
        // The collider that was hit may be on a child, so the level object is looked for up the
        // parents. A click on nothing clears the selection and leaves the event unused for others.
        editor.SelectedLevelObject = hit ? hit->Target->Object().FindInParents<LevelObject>() : nullptr;
        event.Used = hit.has_value();
    }
    // Reached after both placing and selecting; it leads back to OnRuntimeChange, which updates
    // the gizmo and the panels.
    editor.NotifyChanged();
}

void LevelEditorObjectVC::OnDeleteObjectClick() {
    LevelEditorRuntime& editor = EditorState();
    if (editor.Mode != LevelEditorStateMode::Objects || !editor.SelectedLevelObject)
        return;
    // The selection is emptied while the action is being put together, so it no longer points at
    // the object when the deletion is sent.
    Game::ActionSender().SendAction(
        DeleteLevelObjectAction{.RuntimeId = std::exchange(editor.SelectedLevelObject, {})->RuntimeId});
}

}
