// Shows the editor's state: the panels of the mode, the brush, the saved levels, and the selection on the ground.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "editor/EditorState.h"

namespace Branwick::inline LevelEditor {

class LevelEditorView final : public Component {
public:
    struct Parts {
        std::vector<Handle<SceneObject>> HideableElements;
        Handle<SceneObject> ExpandEditor;
        std::map<LevelEditorStateMode, Handle<Button>> ModeButtons;
        std::map<LevelEditorStateMode, Handle<SceneObject>> ModePanels;
        Handle<SceneObject> BrushPanel;
        Handle<Button> CircleBrush, SquareBrush;
        Handle<Slider> BrushSizeSlider, TargetLevelSlider;
        Handle<Label> BrushSizeValue, TargetLevelValue, LevelNameLabel;
        Handle<Image> TextureAtlas, TexturePreview;
        Handle<Toggle> BuildBridgeToggle, BuildTunnelToggle;
        Handle<SceneObject> LevelsList;
        /// Says why the list is empty.
        Handle<SceneObject> NoLevels;
    } Ui;

    void OnRuntimeChange();

protected:
    void OnEnable() override;
    void OnDisable() override { _changed.Reset(); }
    void OnStart() override { OnRuntimeChange(); }

private:
    void ShowTools(const LevelEditorRuntime& editor);
    void ListLevels();
    void UpdateVertexMarkers();

    Subscription _changed;
    std::vector<std::string> _listed;
    std::vector<Handle<SceneObject>> _vertexMarkers;
};

}
