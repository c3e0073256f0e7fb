/*
 * Shows one train from its model: an entry in the depot, and while it is dispatched an engine, its
 * wagons and a marker that floats above the engine. Every change of the model runs through
 * PropertyChanged, which either places all of these anew or, for a train that is not dispatched,
 * hands them back. Objects are made when first needed and kept from change to change, so an empty
 * handle means that the thing is not on the track.
 */
#include "scene/trains/TrainReplica.h"

#include "game_state/GameCaches.h"
#include "game_state/actions/SynchronizeObjectParametersAction.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Clock.h"
#include "scene/level/Game.h"
#include "scene/templates/GamePrefabs.h"
#include "scene/trains/EngineObject.h"
#include "scene/trains/ReplicaUtils.h"
#include "scene/trains/Smoke.h"
#include "scene/trains/VagonObject.h"

namespace Branwick::inline Client {

namespace {

/// Seconds at a level's start in which trains join the depot without a sound.
constexpr float QuietStart = 1;
constexpr Vec3 PivotLift{0, 1, 0};
constexpr float TeleportSmoothTime = 1;
constexpr float SmoothTimeDecay = 0.95f;
constexpr float ShortestSmoothTime = 1 / 60.f;

void PlaceCar(SceneObject& car, const VagonModel& vehicle, const BWModel& model) {
    const BSpline3 curve = RailsModelUtils::GetSingleRailsCurve(model.TerrainModel, model.RailsModel, vehicle);
    // The distance covered in the cell as a share of the curve: 0.5 on a curve 2 long gives 0.25.
    // A curve without length would divide by zero, so the car stays at its start.
    const float t = curve.Length() > 0 ? vehicle.CellDistance.V() / curve.Length() : 0;
    car.SetPosition(curve.GetPoint(t) + TrainReplica::TrackDelta);
    car.SetRotation(Facing(curve.GetForward(t)) * AroundAxis(Axis::Right, -90));
}

void PlayStationSound(const TrainModel& train) {
    const SoundPrefabs& sounds = Game::Prefabs().Sound;
    if (train.Engine.IsDispatched.V()) {
        if (!train.Teleported.V())
            Game::SoundSource().PlayOnce(sounds.TrainOut);
    } else if (Clock::TimeSinceSceneLoad() > QuietStart && !train.IsBroken.V()) {
        Game::SoundSource().PlayOnce(sounds.TrainIn);
    }
}

bool HidesSmoke(const TerrainModel& terrain, Vector2I cell) {
    const int index = TerrainModelUtils::GetCellIndex(terrain, cell);
    // A cell outside the grid or the cache hides nothing.
    return index >= 0 && index < std::ssize(GameCaches::NonSmokeCells) && GameCaches::NonSmokeCells[index];
}

/// One step of a critically damped spring.
Vec3 Glide(const Vec3& from, const Vec3& to, Vec3& velocity, float smoothTime, float step) {
    // Needs a smooth time above zero. The step is the spring's exact solution, so a long frame
    // cannot overshoot into swinging. From rest, 1 away, with a smooth time of 1 and a step of
    // 0.5, the stiffness is 2, the pull 1 and the decay 0.37, which leaves (1 + 1) * 0.37 = 0.74
    // to go.
    const float stiffness = 2 / smoothTime;
    const float decay = std::exp(-stiffness * step);
    const Vec3 pull = (velocity + stiffness * (from - to)) * step;
    velocity = (velocity - stiffness * pull) * decay;
    return to + (from - to + pull) * decay;
}

}

void TrainReplica::ReplicaAdded(TrainModel& train, BWModel&) {
    // Special trains get no entry in the depot.
    if (!train.IsSpecial.V() && _depotTrainVC.Take(Game::Prefabs().UI.DepotTrainVC)) {
        _depotTrainVC->SetTrainId(train.Id.V());
        _depotTrainVC->UpdateUI(train, true);
    }
}

void TrainReplica::PropertyChanged(TrainModel& train, BWModel& model) {
    if (_depotTrainVC)
        _depotTrainVC->UpdateUI(train, false);
    // Comes before LeaveTrack can run: the explosions take their places from the cars, which are
    // gone once the train is off the track.
    if (train.IsBroken.IsChanged() && train.IsBroken.V() && _engine)
        ShowWreck();
    if (train.Engine.IsDispatched.IsChanged())
        PlayStationSound(train);
    // Reached on every change of a train in the depot, so LeaveTrack often finds nothing to
    // release.
    if (!train.Engine.IsDispatched.V())
        return LeaveTrack();

    // The order matters: the marker looks at the last wagon and at the engine's parameters, and
    // the pivot at the engine's new position.
    ShowEngine(train, model);
    ShowVagons(train, model);
    ShowMarker(train);
    MoveMarkerPivot(train);
}

void TrainReplica::ReplicaRemoved(BWModel&) {
    _depotTrainVC.Release();
    LeaveTrack();
}

void TrainReplica::ShowWreck() const {
    ReplicaUtils::ShowExplosion(_engine->Object().Position());
    for (const Handle<VagonObject>& vagon : _vagons)
        if (vagon)
            ReplicaUtils::ShowExplosion(vagon->Object().Position());
}

void TrainReplica::ShowEngine(const TrainModel& train, const BWModel& model) {
    if (!_engine) {
        const GamePrefabs& prefabs = Game::Prefabs();
        const EngineTemplate* source = prefabs.FindEngineObject(train.Engine.PrefabId.V());
        // An unknown id is shown as the first engine in the list rather than not at all.
        _engine = Pool::Instantiate<EngineObject>(*(source ? *source : prefabs.EngineObjects.front()).Object);
    }
    for (Smoke* smoke : _engine->Smoke())
        smoke->Paused = HidesSmoke(model.TerrainModel, train.Engine.Cell.V());
    PlaceCar(_engine->Object(), train.Engine, model);

    const EngineParameters* configured = Game::SynchronizedConfiguration().FindEngine(train.Engine.PrefabId.V());
    // The game's synchronized configuration goes before the template's own figures. Half of top
    // speed in a game at double speed gives 0.5 * 2 = 1.
    const float topSpeed = (configured ? *configured : _engine->Parameters()).Speed;
    _engine->SetAnimationSpeed(train.Speed.V() / topSpeed * model.GeneralModel.Speed.V());
}

void TrainReplica::ShowVagons(const TrainModel& train, const BWModel& model) {
    // A new count drops every wagon, and those on the track are taken from the pool again below.
    if (std::ssize(_vagons) != train.Vagons.Count()) {
        ReleaseVagons();
        _vagons.resize(train.Vagons.Count());
    }
    const GamePrefabs& prefabs = Game::Prefabs();
    for (int i = 0; i < train.Vagons.Count(); ++i) {
        const VagonModel& vagon = train.Vagons[i];
        // Its slot stays empty, so that indices here match those of the model.
        if (!vagon.IsDispatched.V())
            continue;
        if (!_vagons[i]) {
            const VagonTemplate* source = prefabs.FindVagonObject(vagon.PrefabId.V());
            _vagons[i] = Pool::Instantiate<VagonObject>(*(source ? *source : prefabs.VagonObjects.front()).Object);
        }
        PlaceCar(_vagons[i]->Object(), vagon, model);
    }
}

void TrainReplica::ShowMarker(const TrainModel& train) {
    if (_trainVC) {
        // The second argument turns true once the last wagon is on the track, or at once for a
        // train without wagons.
        _trainVC->UpdateUI(train, _vagons.empty() || _vagons.back(), false);
    } else if (_trainVC.Take(Game::Prefabs().UI.TrainVC)) {
        _trainVC->SetTrainId(train.Id.V());
        _trainVC->UpdateUI(train, false, true);
    }
    // For an engine with special mechanics the marker is hidden, yet it goes on being updated.
    if (_trainVC)
        _trainVC.Object().SetActive(_engine->Parameters().SpecialMechanics == EngineSpecialMechanics::None);
}

void TrainReplica::MoveMarkerPivot(const TrainModel& train) {
    if (train.Teleported.IsChanged()) {
        // Speed left over from an earlier glide would throw the pivot off at the start or end of a
        // teleport.
        _lastUiPivotWorldPositionVelocity = Vec3(0);
        if (train.Teleported.V())
            _smoothTime = TeleportSmoothTime;
    }
    // Shrinks by a twentieth per call, not per second: from 1 it takes 80 calls to fall below
    // 1/60, and the next one makes it 0, which ends the glide.
    if (!train.Teleported.V())
        _smoothTime = _smoothTime > ShortestSmoothTime ? _smoothTime * SmoothTimeDecay : 0;

    const Vec3 target = _engine->Object().Position() + PivotLift;
    if (_smoothTime > 0)
        _lastUiPivotWorldPosition =
            Glide(_lastUiPivotWorldPosition, target, _lastUiPivotWorldPositionVelocity, _smoothTime, Clock::Delta());
    else if (train.ArrivedVagons.V() == 0)
        _lastUiPivotWorldPosition = target;
}

void TrainReplica::ReleaseVagons() {
    // Empties the list before anything is released, so the next ShowVagons sizes it afresh.
    for (Handle<VagonObject>& vagon : std::exchange(_vagons, {}))
        Pool::Release(vagon);
}

void TrainReplica::LeaveTrack() {
    Pool::Release(_engine);
    ReleaseVagons();
    _trainVC.Release();
}

}
