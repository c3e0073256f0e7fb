/*
 * Copies the shared editor state into the widgets and the scene. Each change notice leads to
 * OnRuntimeChange, which shows or hides the editor, updates the panels of the current mode and
 * moves the vertex markers. Data flows one way here: controls are set silently, so showing a value
 * does not count as the user changing it. The level list and the markers draw on pooled objects.
 */
#include "editor/session/LevelEditorView.h"

#include "editor/gizmo/GizmoObject.h"
#include "editor/session/LevelEditorController.h"
#include "editor/session/OpenFileItemUI.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "scene/templates/GamePrefabs.h"
#include "scene/terrain/TerrainObject.h"
#include "utility/scene/Pool.h"
#include "utility/scene/SceneExtensions.h"

namespace Branwick::inline LevelEditor {

void LevelEditorView::OnEnable() {
    _changed = EditorState().Changed.Subscribe([this] { OnRuntimeChange(); });
}

void LevelEditorView::OnRuntimeChange() {
    const LevelEditorRuntime& editor = EditorState();
    const bool isExpanded = editor.Mode != LevelEditorStateMode::None;
    for (const auto& element : Ui.HideableElements)
        element->SetActive(isExpanded);
    Ui.ExpandEditor->SetActive(!isExpanded);

    if (isExpanded) {
        for (const auto& [mode, button] : Ui.ModeButtons)
            ShowChosen(*button, mode == editor.Mode);
        for (const auto& [mode, panel] : Ui.ModePanels)
            panel->SetActive(mode == editor.Mode);
        Ui.LevelNameLabel->SetText(Game::Model().GeneralModel.LevelName.V());
        ShowTools(editor);
        if (editor.Mode == LevelEditorStateMode::OpenLevel)
            ListLevels();
    } else {
        // A hidden editor must not leave a gizmo standing in the world.
        GizmoObject::Instance().SetSelection(nullptr);
    }
    // Runs in both cases, because the selected vertices may have changed while the panels are
    // hidden.
    UpdateVertexMarkers();
}

void LevelEditorView::ShowTools(const LevelEditorRuntime& editor) {
    // Relies on the order of the enum: every mode from ChangeLevel to Paint gets the brush panel,
    // so a mode inserted between them would get it too.
    Ui.BrushPanel->SetActive(editor.Mode >= LevelEditorStateMode::ChangeLevel &&
                             editor.Mode <= LevelEditorStateMode::Paint);
    Ui.BrushSizeSlider->SetValueSilently(static_cast<float>(editor.BrushSize));
    Ui.BrushSizeValue->SetText(std::to_string(editor.BrushSize));
    ShowChosen(*Ui.CircleBrush, editor.BrushShape == LevelEditorStateBrushShape::Circle);
    ShowChosen(*Ui.SquareBrush, editor.BrushShape == LevelEditorStateBrushShape::Square);
    Ui.TargetLevelSlider->SetValueSilently(static_cast<float>(editor.TargetLevel));
    Ui.TargetLevelValue->SetText(std::to_string(editor.TargetLevel));

    const TextureRef& atlas = TerrainObject::Material()->MainTexture;
    const Vec2 tiles(TerrainObject::TexturesCountX, TerrainObject::TexturesCountY);
    // Integer arithmetic turns the index into column and row. With four columns, index 6 is column
    // 2, row 1; in a four by four atlas its rectangle starts at (0.5, 0.25) and is 0.25 wide and
    // high.
    const Vec2 tile(editor.TextureIndex % TerrainObject::TexturesCountX,
                    editor.TextureIndex / TerrainObject::TexturesCountX);
    Ui.TextureAtlas->Picture = atlas;
    Ui.TexturePreview->Picture = {atlas, Rect::FromSize(tile / tiles, 1.f / tiles)};

    Ui.BuildBridgeToggle->SetValueSilently(editor.BuildingBridge);
    Ui.BuildTunnelToggle->SetValueSilently(editor.BuildingTunnel);
}

// Entries that stay the same are kept, for one may be in the middle of being clicked.
void LevelEditorView::ListLevels() {
    const auto names = ModelSerializer::LevelNames();
    Ui.NoLevels->SetActive(names.empty());
    // exchange stores the new names and returns the old ones, so the comparison is between the
    // previous list and the current one.
    if (std::exchange(_listed, names) == names)
        return;
    TransformExtensions::RemoveAllChildren(*Ui.LevelsList);
    for (const std::string& name : names) {
        auto& item = Pool::Instantiate<OpenFileItemUI>(*Game::Prefabs().LevelEditor.OpenFileItemUI);
        item.SetFileName(name);
        // Assigned rather than added, so a reused entry does not keep an earlier handler. The
        // controller has to sit on the same object as this view.
        item.ItemClicked = std::bind_front(&LevelEditorController::OpenLevel, &Object().Get<LevelEditorController>());
        item.Object().SetParent(Ui.LevelsList.Get());
    }
}

// Keeps one marker per selected vertex: surplus ones return to the pool from the end, missing ones
// are taken from it, and then all are placed afresh.
void LevelEditorView::UpdateVertexMarkers() {
    const auto& points = EditorState().SelectedVertices;
    for (; _vertexMarkers.size() > points.size(); _vertexMarkers.pop_back())
        Pool::Release(_vertexMarkers.back());
    while (_vertexMarkers.size() < points.size())
        _vertexMarkers.emplace_back(Pool::Instantiate(*Game::Prefabs().LevelEditor.TerrainVertexMarker));

    // Half a cell moves a marker from the corner to the middle: (3, 7) becomes (3.5, 7.5).
    const float offset = LevelEditorRuntimeUtils::AreMarkersCentered(EditorState()) ? 0.5f : 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 point = Vec2(points[i].X, points[i].Y) + offset;
        _vertexMarkers[i]->SetPosition(
            TerrainModelUtils::GetPointOnSurface(Game::Model().TerrainModel, point.x, point.y));
    }
}

}
