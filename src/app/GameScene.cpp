/*
 * Builds the level scene from the hub outwards: game, camera and music, then the canvas and all
 * that is laid on it. The order follows what each step takes: the track tools need camera and
 * canvas, and the tutorial needs the input object that the track tools return.
 */
#include "app/GameScene.h"

#include "editor/EditorLayout.h"
#include "interface/gamepad/GamepadController.h"
#include "interface/hud/Hud.h"
#include "interface/markers/MarkersLayout.h"
#include "interface/results/ResultScreens.h"
#include "interface/tutorial/TutorialController.h"
#include "interface/tutorial/hints/TutorialVC.h"
#include "platform/audio/SoundPlayer.h"
#include "scene/Music.h"
#include "scene/camera/CameraVC.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"
#include "track_input/TrackTools.h"

namespace Branwick {

// The hub comes first, so that the level exists when everything else wakes.
void BuildGameScene() {
    SceneObject& hub = SceneObject::Create("Game");
    Game& game = hub.Add<Game>();

    SceneObject& camera = SceneObject::Create("Camera");
    CameraVC::Furnish(camera);
    SceneObject::Create("Music").Add<Music>();

    GameCanvasVC& canvas = GameCanvasVC::Build();
    FurnishMarkers(canvas);
    SceneObject& input = TrackTools::Furnish(camera, canvas);
    AddHud(canvas);
    GamepadController::Furnish(canvas);
    AddResultScreens(canvas);
    TutorialController::Build(input, canvas);
    canvas.TutorialLayer->Add<TutorialVC>();
    FurnishEditor(canvas);

    Game::Failed.Subscribe(game, ShowLevelFailure);
    // Comes last because it hands the game the finished canvas and camera, along with a sound
    // player added to the hub.
    game.SetSetting({.Canvas = canvas, .SoundSource = hub.Add<SoundPlayer>(), .Camera = camera.Get<Camera>()});
}

}
