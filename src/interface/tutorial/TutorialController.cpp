/*
 * Runs one tutorial from level start to finish. When the level starts, the matching config is
 * chosen and its start events are applied, then each step is applied in turn. Steps, buttons,
 * triggers and clicks all advance through NextStep, and RunStep finishes the old step before
 * applying the next. Each frame the running step is checked for having lapsed, having become
 * hopeless or waiting on a paused game. The end is always FinishTutor, which undoes what the
 * tutorial changed in the interface and the options.
 */
#include "interface/tutorial/TutorialController.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "game_state/model/BWModel.h"
#include "interface/results/VictoryScreenVC.h"
#include "localisation/Locale.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "scene/camera/CameraVC.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/objects/LevelObjectReplica.h"
#include "scene/persistence/PersistentData.h"
#include "track_input/TrackTools.h"

namespace Branwick::inline UI {
namespace {

/// Off during a tutorial, whose steps change the mode themselves.
constexpr std::string_view ReturnOption = "Options:ReturnToSwitchMode";
// A squared distance, so the points may lie 0.00001 apart.
constexpr float SamePointDistanceSq = 1e-10f;
/// The arrow stands above the point it shows, this high and wide.
constexpr float ArrowReach = 60;
/// How long a step must stay hopeless before the lesson gives it up, in seconds of real time: long enough to see that
/// nothing comes, and to pass over a frame in which a train has arrived and its cargo is not yet taken in.
constexpr float HopelessGrace = 2;
constexpr std::string_view PauseButton = "Pause";

// Cells are one unit wide and start at whole numbers: cell (3, 5) gives (3.5, 0, 5.5).
Vec3 MiddleOf(Vector2I cell) {
    return {static_cast<float>(cell.X) + 0.5f, 0, static_cast<float>(cell.Y) + 0.5f};
}

}

void TutorialController::OnWake() {
    _parts.FinishAllTutorButton->Clicked.Subscribe(*this, [this] { FinishAllTutor(); });
    _parts.NextButton->Clicked.Subscribe(*this, [this] { ForceNextStep(); });
    TrackTools::NextStepRequested.Subscribe(*this, [this] { ForceNextStep(); });
}

void TutorialController::OnStart() {
    AvailableCells.clear();
    _levelStart = VictoryScreenVC::LevelStartHandler.Subscribe([this] { OnLevelStarted(); });
}

void TutorialController::OnLevelStarted() {
    // Dropped first, so that a later start event does not run the tutorial again from the middle.
    _levelStart.Reset();
    const GameRunParameters& run = LevelLoader::CurrentParameters();
    Log::Debug("{} {}", run.Bundle, run.LevelIndex);
    // The player's setting is kept before it is cleared, because FinishTutor writes it back.
    _wasReturnOptionOn = PersistentData::GetInt(ReturnOption, 0) == 1;
    PersistentData::SetInt(ReturnOption, 0);
    AvailableCells.clear();
    if (run.Bundle == "s1" && run.LevelIndex <= 1)
        _parts.FinishAllTutorButton->Object().SetActive(true);

    const auto config = std::ranges::find_if(TutorialConfigs, [&](const TutorialConfig& candidate) {
        return candidate.LevelNum == run.LevelIndex && candidate.Season == run.Bundle;
    });
    if (config == TutorialConfigs.end()) {
        IsCompleted = true;
        return;
    }
    // Points into TutorialConfigs, so that list must not change from here on. It is set before
    // Invoke, which reads it to decide on the hide button.
    _currentConfig = &*config;
    if (config->HideHideUIButton)
        SetHideUIButtonShown(false);
    Invoke(config->StartEvent);
    RunStep();
}

void TutorialController::NextStep() {
    if (!_currentConfig)
        return;
    // Hidden before the next step is applied, since that step may show the arrow for itself.
    HideArrowOnCell();
    ++_index;
    RunStep();
}

// Finishes the running step and applies the one at _index, or ends the tutorial when the index is
// past the last. Apply may itself call NextStep, so this can run nested inside itself.
void TutorialController::RunStep() {
    if (_index >= _currentConfig->Steps.size())
        return FinishTutor();
    // Taking the note away puts the earlier text back, so it has to come before the new step
    // writes its own.
    ShowPauseNote(false);
    // Each step gets the full grace period, also one that is taken again.
    _hopelessSince.reset();
    if (_currentStep)
        _currentStep->FinishStep();

    BaseTutorialStep& step = *_currentConfig->Steps[_index];
    _currentStep = &step;
    Log::Debug("NextStep {}", _index);
    step.Apply(*this);
    // It may have ended at once.
    if (_currentStep == &step && !IsCompleted)
        ShowText(step);
}

void TutorialController::ShowText(const BaseTutorialStep& step) {
    if (!step.Key.empty())
        _parts.TextField->SetText(Locale::Text(step.Key));
    _parts.TextParent->SetActive(!step.Key.empty() || !step.Text.empty());
    if (_parts.TextParent->IsActiveSelf())
        PlacePanel();
}

// Tries the places in order by really standing at each, and stops at the first that hides nothing.
// Otherwise the lowest count wins, and the earlier place on a tie: counts of 3, 1, 1, 2 choose the
// second. PanelOffsets needs an entry for each of PanelAnchors, as both are read with the same
// index.
void TutorialController::PlacePanel() {
    auto& panel = _parts.TextParent->Get<Widget>();
    const auto standAt = [&](size_t place) {
        panel.AnchorMin = panel.AnchorMax = panel.Pivot = _parts.PanelAnchors[place];
        panel.Position = _parts.PanelOffsets[place];
        // HiddenByPanel measures the panel's rectangle on the screen, which has to match the new
        // place already.
        panel.ArrangeNow();
    };
    size_t best = 0;
    int fewest = std::numeric_limits<int>::max();
    for (size_t place = 0; place < _parts.PanelAnchors.size(); ++place) {
        standAt(place);
        const int hidden = HiddenByPanel();
        if (hidden == 0)
            return;
        if (hidden < fewest)
            std::tie(best, fewest) = std::pair(place, hidden);
    }
    if (!_parts.PanelAnchors.empty())
        standAt(best);
}

// Scores the place where the panel stands now: one for each active marker it overlaps and each
// production or city whose position it covers, and a hundred for the arrow or an available cell.
// Covering three markers thus scores 3 and beats covering only the arrow.
int TutorialController::HiddenByPanel() const {
    const Rect panel = _parts.TextParent->Get<Widget>().ScreenRect();
    int hidden = 0;
    if (_parts.MarkersLayer)
        for (const SceneObject* marker : _parts.MarkersLayer->Children())
            if (const auto* widget = marker->Find<Widget>(); widget && marker->IsActive())
                hidden += panel.Overlaps(widget->ScreenRect());
    const Shared::LevelObjectsModel& objects = Game::Model().LevelObjectsModel;
    const auto isHidden = [&](const std::string& id) {
        const LevelObjectReplica* replica = LevelObjectReplica::Find(id);
        // An object with no replica, or whose replica has no level object, counts as in sight.
        return replica && replica->LevelObject() &&
               panel.Contains(Vec2(CameraVC::Main().WorldToScreen(replica->LevelObject()->Object().Position())));
    };
    for (const auto& [id, production] : objects.Productions)
        hidden += isHidden(id);
    for (const auto& [id, city] : objects.Cities)
        hidden += isHidden(id);

    // What the step points at must never be hidden.
    constexpr int Pointed = 100;
    if (_parts.Arrow->Object().IsActive()) {
        const Vec2 point = _parts.Arrow->Object().Get<Widget>().ScreenPosition();
        // The arrow's own position is its point, so its area is built from there: 30 to either
        // side and 60 up.
        if (panel.Overlaps({point - Vec2(ArrowReach / 2, 0), point + Vec2(ArrowReach / 2, ArrowReach)}))
            hidden += Pointed;
    }
    for (const Vector2I cell : AvailableCells)
        if (panel.Contains(Vec2(CameraVC::Main().WorldToScreen(MiddleOf(cell)))))
            hidden += Pointed;
    return hidden;
}

void TutorialController::OnLateUpdate() {
    if (!_currentStep || IsCompleted)
        return;
    // Must come before HasGivenUp is asked, which only reads the time noted here.
    WatchForHopelessness();
    if (_currentStep->HasLapsed())
        NextStep();
    else if (HasGivenUp() && _currentStep->Retry)
        GoBackTo(*_currentStep->Retry);
    // Going on or back may just have ended the tutorial, and then the panel and button must stay
    // as FinishTutor left them.
    if (!_currentStep || IsCompleted)
        return;
    ShowPauseNote(_currentStep->WaitsForGameTime() && Game::Model().GeneralModel.IsPaused.V());
    // A hopeless step with a Retry goes back by itself. Without one, the button is the way on.
    _parts.NextButton->Object().SetActive(_currentStep->NeedsNextButton() || (HasGivenUp() && !_currentStep->Retry));
}

// Keeps the time of the first hopeless frame, and forgets it as soon as there is hope. Hopeless
// from 10.0 on, a step is given up at 12.0, but a hopeful frame at 11.5 starts the count afresh.
void TutorialController::WatchForHopelessness() {
    if (!_currentStep->IsHopeless())
        _hopelessSince.reset();
    else if (!_hopelessSince)
        _hopelessSince = Clock::RealTime();
}

bool TutorialController::HasGivenUp() const {
    return _hopelessSince && Clock::RealTime() - *_hopelessSince >= HopelessGrace;
}

// The steps in between are taken again as they come.
void TutorialController::GoBackTo(size_t index) {
    Log::Debug("Back to step {}", index);
    HideArrowOnCell();
    _index = index;
    RunStep();
}

// A wait for the level's time never ends while the game is paused, so the panel says how to go on, and the arrow shows
// the button, unless the step points at something of its own.
void TutorialController::ShowPauseNote(bool shown) {
    // Nothing to do when the note is already as wanted, which lets OnLateUpdate call this every
    // frame without adding the note twice.
    if (shown == _pauseNote.has_value())
        return;
    SceneObject& panel = *_parts.TextParent;
    if (shown) {
        // Saved before the text is changed. Its presence is also what marks the note as shown.
        _pauseNote = PanelBeforeNote{_parts.TextField->Text(), panel.IsActiveSelf(), false};
        const std::string note(Locale::TutorialPaused());
        _parts.TextField->SetText(_pauseNote->Shown ? _pauseNote->Text + "\n" + note : note);
        panel.SetActive(true);
        if (SceneObject* pause = Game::GameCanvasVC().HudLayer->FindDescendant(PauseButton);
            pause && !_parts.Arrow->Object().IsActiveSelf()) {
            ShowArrowOn(*pause);
            // Remembered so that taking the note away hides only an arrow that the note itself put
            // up.
            _pauseNote->PointedAtPause = true;
        }
    } else {
        const PanelBeforeNote before = *std::exchange(_pauseNote, {});
        _parts.TextField->SetText(before.Text);
        panel.SetActive(before.Shown);
        if (before.PointedAtPause)
            HideArrowOnCell();
    }
    if (panel.IsActiveSelf())
        PlacePanel();
}

// For a step that reports its own end: a report from a step that is no longer the current one is
// ignored.
void TutorialController::NextStep(const BaseTutorialStep& tutorialStep) {
    if (&tutorialStep == _currentStep)
        NextStep();
}

void TutorialController::NextStepFromTrigger(int levelNum, int stepIndex) {
    // cmp_equal compares the signed and unsigned numbers by value, so a negative stepIndex matches
    // nothing.
    if (_currentConfig && _currentConfig->LevelNum == levelNum && std::cmp_equal(stepIndex, _index))
        NextStep();
}

void TutorialController::FinishAllTutor() {
    if (!_currentConfig)
        return;
    // With the index past the last step, a later NextStep can only lead to FinishTutor again.
    _index = _currentConfig->Steps.size();
    FinishTutor();
}

// Reached after the last step, by skipping, and from OnDestroy, so it can run more than once.
// _currentStep is kept, and a step's FinishStep must therefore bear being called again.
void TutorialController::FinishTutor() {
    if (_currentStep)
        _currentStep->FinishStep();
    IsCompleted = true;
    SetHideUIButtonShown(true);
    if (_parts.TextParent)
        _parts.TextParent->SetActive(false);
    RemoveCellCollider();
    HideArrowOnCell();
    Restrictes = Client::Restrictes::None;
    PersistentData::SetInt(ReturnOption, _wasReturnOptionOn ? 1 : 0);
}

// Once the tutorial is over every cell is allowed. Before that, a click on an available cell also
// completes the running step.
bool TutorialController::TryClick(Vector2I cellPosition) {
    if (IsCompleted)
        return true;
    if (std::ranges::count(AvailableCells, cellPosition) == 0)
        return false;
    NextStep();
    return true;
}

bool TutorialController::TryClick(const Vec3& colliderPosition) {
    if (IsCompleted)
        return true;
    // Measured before NextStep, which may remove or replace the marker. Without a marker the
    // offset is (1, 1, 1), far beyond the limit, so the answer is false.
    const Vec3 offset = _activeCollider ? _activeCollider->Position() - colliderPosition : Vec3(1);
    NextStep();
    return glm::dot(offset, offset) < SamePointDistanceSq;
}

void TutorialController::TryShowHideUIButton() {
    if (!_currentConfig || !_currentConfig->HideHideUIButton)
        SetHideUIButtonShown(true);
}

void TutorialController::SetHideUIButtonShown(bool shown) {
    // Build leaves this handle empty when the HUD has no such button.
    if (_parts.HideUIButton)
        _parts.HideUIButton->SetActive(shown);
}

void TutorialController::Invoke(const SceneEvents& events) {
    // Every event other than ShowHideUIButton sets the move slider: ShowMoveSlider shows it, the
    // rest hide it.
    for (const SceneEvent event : events)
        if (event == SceneEvent::ShowHideUIButton)
            TryShowHideUIButton();
        else
            _parts.MoveSlider->SetActive(event == SceneEvent::ShowMoveSlider);
}

void TutorialController::SpawnCellCollider(Vector2I cell) {
    // There is one marker at most, so the old one goes before its handle is overwritten.
    RemoveCellCollider();
    _activeCollider = _parts.ColliderPrefab->Instantiate();
    _activeCollider->SetPosition(MiddleOf(cell));
    ShowArrowOn(*_activeCollider);
}

void TutorialController::RemoveCellCollider() {
    // The handle is emptied before the marker is destroyed.
    if (SceneObject* marker = std::exchange(_activeCollider, {}).Get())
        marker->Destroy();
}

void TutorialController::ShowArrowOnCell(Vector2I cell) {
    _parts.Arrow->Object().SetActive(true);
    _parts.Arrow->SetTarget(MiddleOf(cell));
}

void TutorialController::ShowArrowOn(SceneObject& target) {
    _parts.Arrow->Object().SetActive(true);
    _parts.Arrow->SetTarget(target);
}

void TutorialController::HideArrowOnCell() {
    if (_parts.Arrow)
        _parts.Arrow->Object().SetActive(false);
}

}
