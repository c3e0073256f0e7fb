/*
 * Assembles the player's building and camera controls for a scene: one input object carries the
 * controllers, while the panels are built on the canvas.
 */
#include "track_input/TrackTools.h"

#include "scene/level/Game.h"
#include "track_input/camera/MovableCamera.h"
#include "track_input/camera/Scroller.h"
#include "track_input/demolition/LevelObjectController.h"
#include "track_input/painter/RailsController.h"
#include "track_input/panels/TrackPanelsLayout.h"
#include "track_input/pointer/InputController.h"

namespace Branwick::inline Client {

SceneObject& TrackTools::Furnish(SceneObject& camera, GameCanvasVC& canvas) {
    SceneObject& input = SceneObject::Create("Input");
    input.Add<InputController>();
    input.Add<RailsController>();
    // MovableCamera belongs on the camera's object, since it moves that object and looks up
    // CameraVC there.
    input.Add<Scroller>(camera.Add<MovableCamera>());
    TrackPanelsLayout::Build(canvas);

    LevelObjectController::ForgetBatch();
    Game::Restarting.Subscribe(input, LevelObjectController::ForceCancelDestroy);
    return input;
}

}
