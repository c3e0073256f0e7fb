// The editor's commands: modes and their hotkeys, files and autosave, undo, play-test and leaving.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "editor/EditorState.h"

namespace Branwick::inline LevelEditor {

class LevelEditorController final : public Component {
public:
    struct Parts {
        Handle<SceneObject> LevelNamePanel;
        Handle<InputField> LevelNameInputField;
        Handle<Label> LevelNameProblem;
        Handle<SceneObject> SavedNotification;
        Handle<Label> Failure;
        Handle<SceneObject> ResizeDialog, PublishDialog;
        Handle<Button> UndoButton;
    } Ui;

    static inline LevelEditorStateMode& LastMode = LevelEditorRuntime::LastMode;
    /// Whether a text field is being typed in.
    static bool FocusGrabbed();

    /// Starts a play-test. Throws for a level that could not start.
    static void SwitchToRuntime();

    void OpenLevel(const std::string& name);
    /// Shows a failure, but no notice of success.
    bool Save();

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
    void OnPlayClick();
    void OnQuitClick();

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void UpdateInput();
    /// Whether the command went through. If not, the user is told why.
    bool Attempt(std::string_view failure, const std::function<void()>& command);
    void AskForName(const std::string& suggestion, bool creatingLevel);
    void StartNewLevel(const std::string& name);
    Routine ShowSavedNotification();

    bool _creatingLevel = false;
    float _lastSaveTime = 0;
};

}
