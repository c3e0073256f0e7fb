#include "scene/rails/ArrowObject.h"

#include "game_state/actions/SwitchArrowAction.h"
#include "game_state/model/TerrainModel.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Runtime.h"
#include "scene/camera/CameraVC.h"
#include "scene/level/Game.h"
#include "scene/rails/TrackLooks.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWClient.h"

namespace Branwick::inline Client {
namespace {

constexpr float SelectionHeight = 0.235f;

const ResetOnShutdown reset{[] { ArrowObject::LastChangedCell = ArrowObject::NoCell; }};

}  // namespace

void ArrowObject::RebuildMesh() {
    TerrainAlignedMesh& mesh = *_alignedMesh;
    mesh.UvCorrection = Blocked ? TrackLooks::BlockedArrow : Vec4(0);
    mesh.Mask = Mask;
    mesh.SurfacePoints = SurfacePoints;
    mesh.UpdateMesh();

    SetSelected(LastChangedCell == Cell);
    // The arrow's own z is up.
    _gamepadSelection->SetLocalPosition(
        {0, 0, static_cast<float>(SurfacePoints.X) * TerrainModel::LevelHeight + SelectionHeight});
    Offered.Raise(*this);
}

Vec2 ArrowObject::Position() const {
    return Vec2(CameraVC::Main().WorldToScreen(Object().Position()));
}

void ArrowObject::OnGamepadAction(bool alternative) {
    if (alternative)
        return;
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.JunctionSwitch);
    Game::ActionSender().SendAction(SwitchArrowAction{.CellX = Cell.X, .CellY = Cell.Y});
    LastChangedCell = Cell;
}

}  // namespace Branwick::inline Client
