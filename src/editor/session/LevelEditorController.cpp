/*
 * Carries out the editor's commands on the open level and the shared editor state. Every frame it
 * reads the hotkeys, refreshes the undo button and checks whether an autosave is due. Commands
 * that may throw run through Attempt, which turns an exception into a notice. New and Save As
 * share one name dialog, and both end in OnSaveClick. Wherever the whole level is replaced, the
 * per-cell tables are refitted before the new content goes in.
 */
#include "editor/session/LevelEditorController.h"

#include <algorithm>

#include "editor/objects/LevelEditorPreviewGenerator.h"
#include "game_state/GameCaches.h"
#include "game_state/files/LevelValidation.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "scene/level/LevelLoader.h"
#include "scene/settings/InputManager.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWController.h"

namespace Branwick::inline LevelEditor {
namespace {

using Mode = LevelEditorStateMode;

// In seconds of real time, counted from the last attempt to save.
constexpr float AutosavePeriod = 60;
constexpr float NoticeTime = 3;

constexpr struct {
    const char* Name;
    KeyCode Key;
    Mode Chosen;
} ModeKeys[] = {
    {"Editor_Hide", KeyCode::F12, Mode::None},
    {"Editor_ChangeLevel", KeyCode::F1, Mode::ChangeLevel},
    {"Editor_SetLevel", KeyCode::F2, Mode::SetLevel},
    {"Editor_Paint", KeyCode::F3, Mode::Paint},
    {"Editor_Rails", KeyCode::F4, Mode::Rails},
    {"Editor_Objects", KeyCode::F5, Mode::Objects},
    {"Editor_WorkshopObjects", KeyCode::F6, Mode::WorkshopObjects},
    {"Editor_Settings", KeyCode::F7, Mode::Settings},
};

/// It outlives a play-test, as the undo history does.
bool hasUnsavedEdits = false;

const ResetOnShutdown reset{[] { hasUnsavedEdits = false; }};

// The snapshots and the flag belong to one level, so both go when another takes its place.
void ForgetHistory() {
    BWClient::Undo.clear();
    hasUnsavedEdits = false;
}

bool Released(const char* hotkey, KeyCode key) {
    return InputManager::GetKeyUp(hotkey, key, KeyCode::None);
}

// Keeps ASCII letters, digits, spaces and underscores: "My_Level #2!" becomes "My_Level 2".
// Letters outside ASCII vanish, so the result can be empty and callers have to check for that.
std::string PlainName(std::string name) {
    std::erase_if(name, [](char c) {
        return !((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '_');
    });
    return name;
}

/// The per-cell tables must fit a level before its replicas hear of it.
void FitTablesTo(const BWModel& level) {
    GameCaches::InitCells(level.TerrainModel.Width.V(), level.TerrainModel.Height.V());
    Game::Runtime().RailsRuntime.SetTerrainSize(level.TerrainModel.Width.V());
}

// Switching off first makes OnEnable run again even for a dialog that is already open, which sets
// its fields anew.
void Reopen(SceneObject& dialog) {
    dialog.SetActive(false);
    dialog.SetActive(true);
}

}

bool LevelEditorController::FocusGrabbed() {
    return InputField::Focused() != nullptr;
}

void LevelEditorController::OnWake() {
    _lastSaveTime = Clock::RealTime();
    // Coming back from a play-test brings a saved level along, and the history must survive that.
    // OpenLevel brings one too, so it clears the history itself beforehand.
    if (!LevelLoader::CurrentParameters().SavedLevel)
        ForgetHistory();
    BWClient::Edited.Subscribe(*this, [] { hasUnsavedEdits = true; });
}

void LevelEditorController::OnUpdate() {
    UpdateInput();
    Ui.UndoButton->SetInteractable(!BWClient::Undo.empty());
    const std::string& name = Game::Model().GeneralModel.LevelName.V();
    // A level without a name is left alone, since saving it would pop up the name dialog in the
    // middle of work.
    if (name.empty() || Clock::RealTime() <= _lastSaveTime + AutosavePeriod)
        return;
    // A level nobody has touched is saved as well, but never over a saved level of the same name: a fresh
    // "Untitled" would otherwise replace the last one.
    if (hasUnsavedEdits || !ModelSerializer::OpenStream(name))
        OnSaveClick();
    else
        _lastSaveTime = Clock::RealTime();
}

void LevelEditorController::UpdateInput() {
    LevelEditorRuntime& editor = EditorState();
    bool changed = false;
    // If several of these keys are released in one frame, the last row wins.
    for (const auto& [name, key, mode] : ModeKeys) {
        if (Released(name, key)) {
            editor.Mode = mode;
            changed = true;
        }
    }
    // While the editor is hidden, the brush keys and Escape do nothing.
    if (editor.Mode != Mode::None) {
        const int step = Released("Editor_BrushIncrease", KeyCode::RightBracket)  ? 1
                         : Released("Editor_BrushDecrease", KeyCode::LeftBracket) ? -1
                                                                                  : 0;
        // At either limit the clamp holds the size, yet the views are still notified.
        editor.BrushSize = std::clamp(editor.BrushSize + step, editor.MinBrushSize, editor.MaxBrushSize);
        changed |= step != 0;
        if (Keyboard::WentUp(KeyCode::Escape)) {
            editor.PlacingLevelObject.reset();
            editor.SelectedLevelObject = nullptr;
            changed = true;
        }
    }
    if (changed)
        editor.NotifyChanged();
}

void LevelEditorController::OnModeChane(Mode mode) {
    // Hiding the editor leaves LastMode as it was, so the mode used before can be found again.
    if (mode != Mode::None)
        LastMode = mode;
    EditorState().Mode = mode;
    EditorState().NotifyChanged();
}

void LevelEditorController::OnOpenClick() {
    EditorState().Mode = Mode::OpenLevel;
    EditorState().NotifyChanged();
}

// A level that cannot start would close the editor, and the open level with it: so it is tried first.
void LevelEditorController::OpenLevel(const std::string& name) {
    // Deserialize is called just for its exception; the result is dropped. It comes before
    // ForgetHistory, so a broken file costs neither the open level nor its undo steps.
    Attempt("The level was not opened", [&] {
        auto bytes = ModelSerializer::OpenStream(name);
        if (bytes)
            ModelSerializer::Deserialize(*bytes);
        ForgetHistory();
        LevelLoader::LoadGame({.IsEditor = true, .SavedLevel = bytes ? ShareLevel(std::move(*bytes)) : nullptr});
    });
}

// Without a name this detours through the dialog, whose OK button sets one and calls here again.
void LevelEditorController::OnSaveClick() {
    if (Game::Model().GeneralModel.LevelName.V().empty())
        OnSaveAsClick();
    else if (Save())
        StartRoutine(ShowSavedNotification());
}

bool LevelEditorController::Save() {
    // Set before the attempt, so that a failing autosave waits a full period instead of trying
    // again every frame.
    _lastSaveTime = Clock::RealTime();
    const bool isSaved = Attempt("The level was not saved", Game::Save);
    // Success clears the flag; failure leaves it as it was.
    hasUnsavedEdits &= !isSaved;
    return isSaved;
}

// The failure label's parent is the whole notice, and that is what gets shown or hidden. Success
// also removes the notice of an earlier failure. Exceptions not derived from std::exception pass
// through.
bool LevelEditorController::Attempt(std::string_view failure, const std::function<void()>& command) {
    SceneObject& notice = *Ui.Failure->Object().Parent();
    try {
        command();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", failure, error.what());
        Ui.Failure->SetText(fmt::format("{}: {}", failure, error.what()));
        Ui.SavedNotification->SetActive(false);
        notice.SetActive(true);
        return false;
    }
    notice.SetActive(false);
    return true;
}

Routine LevelEditorController::ShowSavedNotification() {
    Ui.SavedNotification->SetActive(true);
    co_await RealSeconds(NoticeTime);
    Ui.SavedNotification->SetActive(false);
}

void LevelEditorController::OnNewClick() {
    AskForName("", true);
}

void LevelEditorController::OnSaveAsClick() {
    AskForName(Game::Model().GeneralModel.LevelName.V(), false);
}

void LevelEditorController::AskForName(const std::string& suggestion, bool creatingLevel) {
    // Remembered until OK is pressed, where it decides between starting a level and renaming the
    // open one.
    _creatingLevel = creatingLevel;
    Ui.LevelNameProblem->Object().SetActive(false);
    Ui.LevelNamePanel->SetActive(true);
    Ui.LevelNameInputField->SetText(suggestion);
    // So that the name can be typed at once.
    Ui.LevelNameInputField->Focus();
}

void LevelEditorController::OnCancelLevelName() {
    Ui.LevelNamePanel->SetActive(false);
}

// Compares the cleaned name, so "Dam!" counts as taken if "Dam" exists. Only a new level is
// refused a taken name; Save As may write over one. An empty or refused name leaves the dialog
// open.
void LevelEditorController::OnOkLevelName() {
    const std::string name = PlainName(Ui.LevelNameInputField->Text());
    const auto saved = ModelSerializer::LevelNames();
    const bool isTaken = _creatingLevel && std::ranges::find(saved, name) != saved.end();
    Ui.LevelNameProblem->Object().SetActive(isTaken);
    if (name.empty() || isTaken)
        return;

    Ui.LevelNamePanel->SetActive(false);
    if (_creatingLevel) {
        StartNewLevel(name);
    } else {
        const UpdateWindow window(Game::Model());
        Game::Model().GeneralModel.LevelName.SetV(name);
        // The renamed copy must not stay tied to the workshop item of the level it came from.
        Game::Model().GeneralModel.PublishedFileId.SetV(0);
    }
    OnSaveClick();
    EditorState().NotifyChanged();
}

// The level is created first, so if that throws, the history and selection are still intact. The
// selection has to go because it refers to an object of the old level.
void LevelEditorController::StartNewLevel(const std::string& name) {
    auto level = ModelSerializer::Create(name, Game::Prefabs().BridgeObjects.at(0).PrefabId);
    ForgetHistory();
    EditorState().SelectedLevelObject = nullptr;
    FitTablesTo(*level);
    Game::Controller().SetModel(std::move(level));
}

// The name and the published item say which file and item this is; going back must not change that.
void LevelEditorController::OnUndoButtonClick() {
    if (BWClient::Undo.empty())
        return;
    // Read before it is popped, since the bytes belong to the entry.
    const auto snapshot = ReadModel<BWModel>(BWClient::Undo.back().Bytes());
    BWClient::Undo.pop_back();

    BWModel& level = Game::Model();
    snapshot->GeneralModel.LevelName.Set(level.GeneralModel.LevelName);
    snapshot->GeneralModel.PublishedFileId.Set(level.GeneralModel.PublishedFileId);
    snapshot->GeneralModel.AuthorSteamId.Set(level.GeneralModel.AuthorSteamId);
    FitTablesTo(*snapshot);
    {
        // The inner block closes the update window before the change is sent.
        const UpdateWindow window(level);
        level.Set(*snapshot);
    }
    Game::Controller().SendModelChange();
    hasUnsavedEdits = true;
}

void LevelEditorController::OnPlayClick() {
    Attempt("The level cannot be tested", SwitchToRuntime);
}

// Tests the level as it stands in memory, unsaved edits included, without writing its file.
// Validation comes first, so an exception leaves the editor running; OnPlayClick catches it.
void LevelEditorController::SwitchToRuntime() {
    ValidateLevel(Game::Model());
    LevelLoader::LoadGame(
        {.IsEditor = true, .IsPreview = true, .SavedLevel = ShareLevel(ModelSerializer::Serialize(Game::Model()))});
}

void LevelEditorController::OnResizeClick() {
    Reopen(*Ui.ResizeDialog);
}

void LevelEditorController::OnPublishLevelClick() {
    Reopen(*Ui.PublishDialog);
}

void LevelEditorController::OnQuitClick() {
    // The previews are static and would otherwise outlive the editor.
    LevelEditorPreviewGenerator::Previews.clear();
    LevelLoader::LoadWorkshop();
}

}
