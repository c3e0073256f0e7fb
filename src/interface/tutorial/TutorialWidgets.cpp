/*
 * Turns camera moves and button clicks into tutorial progress or a scene change, with the trigger
 * finding the controller when it fires.
 */
#include "interface/tutorial/TutorialWidgets.h"

#include "interface/tutorial/TutorialController.h"
#include "platform/core/Scenes.h"
#include "platform/render/Camera.h"
#include "platform/ui/controls/Slider.h"
#include "scene/level/Game.h"
#include "track_input/camera/MovableCamera.h"

namespace Branwick::inline UI {
namespace {

// About fifty moves fill the slider.
constexpr float FillPerMove = 0.02f;

}

void TutorialTrigger::Triggered() const {
    if (TutorialController* tutorial = Scenes::Find<TutorialController>())
        tutorial->NextStepFromTrigger(_levelNum, _stepIndex);
}

// Listens only while enabled, so moves made before the slider is shown do not count.
void MoveSlider::OnEnable() {
    _moved = Game::Camera().Object().Get<MovableCamera>().MoveHandler.Subscribe([this](Vec3) { OnMoved(); });
}

void MoveSlider::OnMoved() {
    Slider& slider = Object().Get<Slider>();
    slider.SetValue(slider.Value() + FillPerMove);
    if (slider.Value() == 1)
        MoveEndEvent.Raise();
}

void NextSceneButton::OnStart() {
    Object().Get<Button>().Clicked.Subscribe(*this, [this] { LoadScene(); });
}

void NextSceneButton::LoadScene() const {
    Scenes::Load(_sceneIndex);
}

}
