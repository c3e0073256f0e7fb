/*
 * Carries the gizmo's reports into the model. Each report marks a drag as under way, is fitted to
 * a cell and an offset on the terrain, and is sent as an action for the selected object. The mark
 * stays until the pointer is released.
 */
#include "editor/gizmo/GizmoController.h"

#include "editor/EditorState.h"
#include "editor/gizmo/GizmoObject.h"
#include "game_state/actions/ChangeLevelObjectAction.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "scene/objects/LevelObject.h"

namespace Branwick::inline LevelEditor {
float GizmoController::AllowedScale(float scale, const LevelObjectParameters& parameters) {
    // With a width of 2, a height of 3 and a tolerance of 0.2, the limits are 1/3 and 1/0.8 =
    // 1.25, so 0.1 becomes 0.33 and 2 becomes 1.25. The tolerance must be below 1.
    const float smallest = 1 / static_cast<float>(std::min(parameters.Width, parameters.Height) + 1);
    const float largest = 1 / (1 - parameters.PlacementTolerance);
    return scale < smallest ? smallest : std::min(scale, largest);
}

void GizmoController::OnEnable() {
    _transformChanged = GizmoObject::Instance().TransfornmChanged.Subscribe(GizmoTransformChanged);
}

void GizmoController::GizmoTransformChanged(const Vec3& position, float rotation, const Vec3& scale, bool altitude) {
    LevelEditorRuntime& editor = EditorState();
    // Set even when nothing is selected, so that the release is still claimed.
    editor.DraggingGizmo = true;
    editor.NotifyChanged();
    if (!editor.SelectedLevelObject)
        return;

    const LevelObject& selected = *editor.SelectedLevelObject;
    const BWModel& model = Game::Model();
    // The angle goes as dragged: the footprint turns its long side only at a quarter turn exactly.
    auto [cell, offset] =
        LevelObjectModelUtils::GetBestPosition(model.TerrainModel, selected.Parameters(), position, rotation, false);
    // A move along the ground or a turn keeps the height offset the model already has, instead of
    // the one worked out from the dragged position.
    if (!altitude)
        offset.y = model.LevelObjectsModel.Objects[selected.RuntimeId].Offset.V().y;
    // The model takes a single scale, read from x.
    Game::ActionSender().SendAction(ChangeLevelObjectAction{selected.RuntimeId, cell, offset, rotation,
                                                            AllowedScale(scale.x, selected.Parameters())});
}

void GizmoController::OnPointerUp(PointerEvent& event) {
    // Reads and clears the mark in one go, so a release without a drag passes on untouched.
    if (!std::exchange(EditorState().DraggingGizmo, false))
        return;
    event.Used = true;
    EditorState().NotifyChanged();
}

}
