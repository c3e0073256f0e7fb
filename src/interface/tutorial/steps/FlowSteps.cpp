#include "interface/tutorial/steps/FlowSteps.h"

#include "interface/tutorial/TutorialController.h"
#include "platform/core/Clock.h"
#include "platform/render/Camera.h"
#include "scene/camera/CameraVC.h"
#include "scene/canvas/ActivityIconVC.h"
#include "scene/level/Game.h"
#include "simulation/mechanics/TeslaCoilsMechanics.h"
#include "track_input/camera/MovableCamera.h"

namespace Branwick::inline UI {

void TimeStep::Arm() {
    _wait = Controller().StartRoutine(Wait());
}

// Scaled twice, as the simulation's time is. The frame in which the wait begins counts: each frame's time is added
// before waiting for the next.
Routine TimeStep::Wait() const {
    for (float timer = 0; timer < _time;) {
        timer += Clock::Delta() * Clock::TimeScale();
        co_await NextFrame();
    }
    Complete();
}

void SceneEventStep::Arm() {
    Controller().Invoke(_event);
    Complete();
}

// The lessons' views are framed for a wide screen; a narrower one stands back to keep what they show in sight.
void CameraMoveStep::Arm() {
    SceneObject& camera = Game::Camera().Object();
    const Vec3 view = HeadView::SameWidth(_cameraPosition, Game::Camera().Aspect(), camera.Get<CameraVC>().Head().y);
    camera.Get<MovableCamera>().MoveTo(view, Controller().WhileAlive([this] { Complete(); }));
}

void ActivityStep::Arm() {
    CompleteOn(ActivityIconVC::ActivitySoCloseHandler);
    CompleteOn(TeslaCoilsMechanics::TeslaSoCloseHandler);
}

}
