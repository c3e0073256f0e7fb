// The editor's commands: modes and their hotkeys, files and autosave, undo, play-test and leaving.
#pragma once

#include <string>

#include "editor/EditorState.h"

namespace Branwick::inline LevelEditor {

class LevelEditorController final : public Component {
public:
    struct Parts {
        Handle<SceneObject> LevelNamePanel;
        Handle<InputField> LevelNameInputField;
        Handle<Label> LevelNameProblem;
        Handle<SceneObject> SavedNotification;
        Handle<Label> SaveFailure;
        Handle<SceneObject> ResizeDialog, PublishDialog;
        Handle<Button> UndoButton;
    } Ui;

    static inline LevelEditorStateMode& LastMode = LevelEditorRuntime::LastMode;
    /// Whether a text field is being typed in.
    static bool FocusGrabbed();

    static void OpenLevel(const std::string& name);
    /// Starts a play-test.
    static void SwitchToRuntime();

    void OnModeChane(LevelEditorStateMode mode);
    void OnNewClick();
    void OnOpenClick();
    void OnSaveClick();
    void OnSaveAsClick();
    void OnOkLevelName();
    void OnCancelLevelName();
    void OnResizeClick();
    void OnPublishLevelClick();
    void OnUndoButtonClick();
    void OnPlayClick() { SwitchToRuntime(); }
    void OnQuitClick();

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void UpdateInput();
    void AskForName(const std::string& suggestion, bool creatingLevel);
    void StartNewLevel(const std::string& name);
    Routine ShowSavedNotification();

    bool _creatingLevel = false;
    float _lastSaveTime = 0;
};

}
