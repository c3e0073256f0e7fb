/*
 * Applies the terrain tools to the selected points and stores the tool settings. OnPointerUp
 * chooses between shaping and painting by mode, gathers the whole selection into one action and
 * sends it. The widget handlers write to the shared EditorState, which the tools read at the next
 * release, and most notify only if the value really changed.
 */
#include "editor/terrain/TerrainEditorController.h"

#include <algorithm>

#include "game_state/actions/RandomizeLevelAction.h"
#include "game_state/actions/SetTerrainLevelAction.h"
#include "game_state/actions/SetTerrainTextureAction.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Numbers.h"
#include "scene/terrain/TerrainObject.h"

namespace Branwick::inline LevelEditor::TerrainEditorController {
namespace {

template <class Value>
void Change(Value& setting, Value value) {
    // std::exchange stores the new value and returns the old one, so setting and comparing take
    // one step.
    if (std::exchange(setting, value) != value)
        EditorState().NotifyChanged();
}

int NewLevel(const LevelEditorRuntime& editor, int level) {
    const bool shift = Keyboard::IsHeld(KeyCode::LeftShift);
    if (editor.Mode == LevelEditorStateMode::ChangeLevel)
        return WrappingAdd(level, shift ? -1 : 1);
    // The comparisons count as 0 or 1, so with shift a level moves one step towards the target:
    // with target 5, 2 becomes 3, 7 becomes 6 and 5 stays.
    return shift ? level + (level < editor.TargetLevel) - (level > editor.TargetLevel) : editor.TargetLevel;
}

// The selection may date from another mode or a larger terrain, so both tools leave out what lies outside.

void Shape(const LevelEditorRuntime& editor, const TerrainModel& terrain) {
    SetTerrainLevelAction action;
    for (const Vector2I vertex : editor.SelectedVertices)
        if (TerrainModelUtils::IsVertexValid(terrain, vertex))
            action.Level.push_back(
                {vertex.X, vertex.Y, NewLevel(editor, TerrainModelUtils::GetLevel(terrain, vertex.X, vertex.Y))});
    Game::ActionSender().SendAction(action);
}

void Paint(const LevelEditorRuntime& editor, const TerrainModel& terrain) {
    SetTerrainTextureAction action;
    for (const Vector2I cell : editor.SelectedVertices)
        if (TerrainModelUtils::IsCellValid(terrain, cell))
            action.Texture.push_back({cell.X, cell.Y, editor.TextureIndex});
    Game::ActionSender().SendAction(action);
}

}

void OnPointerUp(PointerEvent& event) {
    LevelEditorRuntime& editor = EditorState();
    // The release that ends a gizmo drag must not also change the ground.
    if (editor.DraggingGizmo || event.Button != MouseButton::Left)
        return;
    if (editor.Mode == LevelEditorStateMode::ChangeLevel || editor.Mode == LevelEditorStateMode::SetLevel)
        Shape(editor, Game::Model().TerrainModel);
    else if (editor.Mode == LevelEditorStateMode::Paint)
        Paint(editor, Game::Model().TerrainModel);
    else
        return;
    // Reached only when a tool was applied; in other modes the event stays unused.
    event.Used = true;
    // The markers follow the ground.
    editor.NotifyChanged();
}

void OnRandomizeClick() {
    Game::ActionSender().SendAction(RandomizeLevelAction{});
}

void OnBrushSizeChane(float size) {
    // Sliders report fractions. Truncating before the comparison means that a drag from 3.2 to 3.8
    // changes nothing and notifies nobody.
    Change(EditorState().BrushSize, TruncateToInt(size));
}

void OnTargetLevelChane(float level) {
    Change(EditorState().TargetLevel, TruncateToInt(level));
}

// Told even when the shape stays as it was, unlike the sliders, which tell only a change.
void OnBrushShapeChange(LevelEditorStateBrushShape shape) {
    EditorState().BrushShape = shape;
    EditorState().NotifyChanged();
}

void OnKeepAltitudesChange(bool keep) {
    Change(EditorState().KeepAltitudes, keep);
}

void OnAtlasClick(const Widget& atlas, const PointerEvent& event) {
    // The press position is taken as a share of the atlas, 0 to 1 each way. A share of exactly 1
    // would give a tile past the end, which the clamp brings back to the last.
    const Vec2 share = (atlas.FromScreen(event.PressPosition).value() - atlas.LocalRect().Min) / atlas.Size();
    const auto tileAt = [](float along, int count) {
        return std::clamp(FloorToInt(along * static_cast<float>(count)), 0, count - 1);
    };
    // Tiles are numbered row by row: in an atlas four tiles wide, column 1 of row 2 would be 1 + 4
    // * 2 = 9.
    Change(EditorState().TextureIndex,
           tileAt(share.x, TerrainObject::TexturesCountX) +
               TerrainObject::TexturesCountX * tileAt(share.y, TerrainObject::TexturesCountY));
}

}
