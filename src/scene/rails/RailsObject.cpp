#include "scene/rails/RailsObject.h"

#include "game_state/model/BWModel.h"
#include "platform/render/MeshRenderer.h"
#include "scene/level/Game.h"
#include "scene/rails/TrackLooks.h"
#include "scene/runtime/GameRuntime.h"

namespace Branwick::inline Client {
namespace {

/// Keeps a preview from flickering through the built rail it branches from.
constexpr float PreviewLift = 0.006f;
/// Where the branches of a switch overlap, the one that trains take lies on top.
constexpr float TakenLift = 0.003f;

Vec4 PreviewLook() {
    const bool affordable = Game::Model().GeneralModel.Money() >= Game::Runtime().RailsRuntime.BuildingPrice;
    return affordable ? TrackLooks::Affordable : TrackLooks::Unaffordable;
}

}  // namespace

void RailsObject::RebuildMesh() {
    TerrainAlignedMesh& mesh = *_alignedMesh;
    // A level opens paused, with the clock at 0: the track it starts with must not wait to be laid.
    mesh.AnimationTime = Building || BuildTime <= 0 ? -1 : BuildTime;
    if (Building)
        mesh.UvCorrection = PreviewLook();
    else if (Taken)
        mesh.UvCorrection = *Taken ? TrackLooks::TakenBranch : TrackLooks::IdleBranch;
    else
        mesh.UvCorrection = Vec4(0);
    mesh.AnimationType = InvertAnimation ? RailsBenderAnimationType::Reverse : RailsBenderAnimationType::Forward;
    mesh.Mask = Mask;
    mesh.SurfacePoints = SurfacePoints;
    mesh.UpdateMesh();
    Object().Get<MeshRenderer>().Transient = Building;
    Object().SetLocalPosition({0, Building ? PreviewLift : Taken.value_or(false) ? TakenLift : 0, 0});
}

}  // namespace Branwick::inline Client
