// Small components for the tutorials' scenes.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"

namespace Branwick::inline UI {

/// Ends one particular step, if that is the one running.
class TutorialTrigger final : public Component {
public:
    TutorialTrigger(int levelNum, int stepIndex) : _levelNum(levelNum), _stepIndex(stepIndex) {}
    void Triggered() const;

private:
    int _levelNum, _stepIndex;
};

/// Fills the slider on its object while the player moves the camera.
class MoveSlider final : public Component {
public:
    /// Raised by every move that leaves the slider full.
    Event<> MoveEndEvent;

private:
    void OnEnable() override;
    void OnDisable() override { _moved.Reset(); }
    void OnMoved();

    Subscription _moved;
};

/// Makes the button on its object load a scene.
class NextSceneButton final : public Component {
public:
    explicit NextSceneButton(int sceneIndex) : _sceneIndex(sceneIndex) {}
    void LoadScene() const;

private:
    void OnStart() override;

    int _sceneIndex;
};

}
