/*
 * Draws the arrow of a switch, keeps it legible from afar and throws the switch on a gamepad
 * press. RailsPair fills in the public fields and then calls RebuildMesh, which passes them to the
 * mesh, settles the highlight and offers the arrow. Late in the frame the scale is fitted to the
 * camera and to the arrows nearby, which are found through RailsReplica. LastChangedCell is shared
 * by the arrows, and carries the highlight from a pressed arrow to its replacement.
 */
#include "scene/rails/ArrowObject.h"

#include "game_state/actions/SwitchArrowAction.h"
#include "game_state/model/BWModel.h"
#include "game_state/model/TerrainModel.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Runtime.h"
#include "scene/camera/CameraVC.h"
#include "scene/camera/HeadView.h"
#include "scene/level/Game.h"
#include "scene/rails/RailsPair.h"
#include "scene/rails/RailsReplica.h"
#include "scene/rails/TrackLooks.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWClient.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Branwick::inline Client {
namespace {

constexpr float SelectionHeight = 0.235f;
/// How far around a switch the others are sought, in cells.
constexpr int Neighbourhood = 3;
/// The share of the distance to the nearest other switch that an arrow may grow to, in cells.
constexpr float RoomShare = 0.8f;

// NoCell lies off the grid, so after this no arrow takes the highlight.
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
    // Last, so that a listener finds the mesh and the highlight already settled.
    Offered.Raise(*this);
}

void ArrowObject::OnLateUpdate() {
    const float scale = std::min(WantedScale(), Room());
    if (Object().LocalScale() != Vec3(scale, scale, 1))
        Object().SetLocalScale({scale, scale, 1});
}

float ArrowObject::WantedScale() const {
    const Camera& camera = CameraVC::Main();
    const Vec3 at = Object().Position();
    const float cellPixels =
        glm::distance(Vec2(camera.WorldToScreen(at)), Vec2(camera.WorldToScreen(at + HeadView::Right())));
    // At 20 pixels a cell this gives 34 / 20 = 1.7, and at 10 pixels the limit of 2.4. Without a
    // measurable width the arrow keeps its size.
    return cellPixels > 0 ? std::clamp(LeastCellPixels / cellPixels, 1.0f, LargestScale) : 1.0f;
}

float ArrowObject::Room() const {
    const RailsReplica* replica = RailsReplica::Instance();
    if (!replica || !Game::Instantinated())
        return 1;
    const int width = Game::Model().TerrainModel.Width.V();
    const auto& pairs = replica->RailsPairs();
    float nearest = std::numeric_limits<float>::max();
    for (int dy = -Neighbourhood; dy <= Neighbourhood; ++dy)
        for (int dx = -Neighbourhood; dx <= Neighbourhood; ++dx) {
            const Vector2I other = Cell + Vector2I(dx, dy);
            const int index = other.X + other.Y * width;
            // X is tested on both sides, or a cell past the edge would wrap into a neighbouring
            // row; the table's size bounds Y from above.
            if ((dx == 0 && dy == 0) || other.X < 0 || other.Y < 0 || other.X >= width || index >= std::ssize(pairs) ||
                !pairs[index] || !pairs[index]->Arrow())
                continue;
            nearest = std::min(nearest, std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
        }
    // A switch one cell away gives 0.8, raised to 1, and one two cells away 1.6. Three cells away
    // already gives the largest scale, so a wider search would change nothing.
    return nearest == std::numeric_limits<float>::max() ? LargestScale
                                                        : std::clamp(nearest * RoomShare, 1.0f, LargestScale);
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
