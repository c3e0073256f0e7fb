/*
 * Turns a left press on a palette tile into the editor's template in hand, and clears the selected
 * object either way.
 */
#include "editor/objects/ObjectPreviewUI.h"

#include "scene/templates/GamePrefabs.h"
#include "simulation/BWController.h"

namespace Branwick::inline LevelEditor {

void ObjectPreviewUI::OnPointerDown(PointerEvent& event) {
    if (event.Button != MouseButton::Left)
        return;
    // Pressing the highlighted tile picks nothing, which puts its template down.
    const LevelObjectTemplate* picked = Selected() ? nullptr : Game::Prefabs().FindLevelObject(Id);
    // A user-made object may have loaded since the level's configuration was gathered.
    if (picked && GamePrefabs::HasWorkshopLevelObject(Id))
        Game::Controller().Configuration.LevelObjectParameters[Id] = picked->Parameters;

    LevelEditorRuntime& editor = EditorState();
    editor.PlacingLevelObject = picked ? std::optional(Id) : std::nullopt;
    editor.SelectedLevelObject = nullptr;
    editor.NotifyChanged();
}

}
