// Guides the player through the level's tutorial, if it has one, one step at a time from the briefing's start button.
#pragma once

#include <optional>
#include <string>

#include "interface/tutorial/RailsCellArrow.h"
#include "interface/tutorial/TutorialConfig.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Branwick::inline Client {
class GameCanvasVC;
}

namespace Branwick::inline UI {

class TutorialController final : public TutorialRestrictions {
public:
    struct Parts {
        std::shared_ptr<const ObjectTemplate> ColliderPrefab;
        Handle<SceneObject> TextParent, MoveSlider, HideUIButton;
        Handle<Label> TextField;
        Handle<Button> NextButton, FinishAllTutorButton;
        Handle<RailsCellArrow> Arrow;
        /// Where the text panel may stand: the first that hides the least of the level wins.
        std::vector<Vec2> PanelAnchors, PanelOffsets;
        /// The markers, which the panel should leave in sight.
        Handle<SceneObject> MarkersLayer;
    };

    /// Puts the controller on the input's object, and its panel and arrow on the canvas. After the HUD.
    static TutorialController& Build(SceneObject& input, GameCanvasVC& canvas);
    explicit TutorialController(Parts parts) : _parts(std::move(parts)) {}

    /// The first that names the level runs.
    std::vector<TutorialConfig> TutorialConfigs;

    /// Each of these does nothing in a level without a tutorial.
    void NextStep();
    void NextStep(const BaseTutorialStep& tutorialStep);
    void ForceNextStep() { NextStep(); }
    void NextStepFromTrigger(int levelNum, int stepIndex);
    void FinishAllTutor();
    void FinishTutor();

    /// Goes on if the cell is available, and says whether it was.
    bool TryClick(Vector2I cellPosition);
    /// Goes on in any case, and says whether the point is the cell marker's.
    bool TryClick(const Vec3& colliderPosition);
    void TryShowHideUIButton();
    void Invoke(const SceneEvents& events);

    /// Marks the cell on the ground, and points at it.
    void SpawnCellCollider(Vector2I cell);
    void RemoveCellCollider();
    void ShowArrowOnCell(Vector2I cell);
    void ShowArrowOn(SceneObject& target);
    void HideArrowOnCell();

protected:
    void OnWake() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override { FinishTutor(); }

private:
    void OnLevelStarted();
    void RunStep();
    void GoBackTo(size_t index);
    void WatchForHopelessness();
    bool HasGivenUp() const;
    void ShowPauseNote(bool shown);
    void ShowText(const BaseTutorialStep& step);
    void PlacePanel();
    int HiddenByPanel() const;
    void SetHideUIButtonShown(bool shown);

    Parts _parts;
    Subscription _levelStart;
    const TutorialConfig* _currentConfig = nullptr;
    BaseTutorialStep* _currentStep = nullptr;
    size_t _index = 0;
    bool _wasReturnOptionOn = false;
    Handle<SceneObject> _activeCollider;
    /// Since when, in real time, the current step has been hopeless.
    std::optional<float> _hopelessSince;
    /// What the panel showed before it told that the game is paused.
    struct PanelBeforeNote {
        std::string Text;
        bool Shown = false, PointedAtPause = false;
    };
    std::optional<PanelBeforeNote> _pauseNote;
};

}
