// Shows one train: its card in the depot and, while it is out, its engine, its wagons and the marker above it.
#pragma once

#include <vector>

#include "scene/level/BWReplica.h"
#include "scene/objects/Markers.h"

namespace Branwick::inline Client {

class EngineObject;
class VagonObject;

class TrainReplica final : public BWReplica<TrainModel> {
public:
    /// The lift of every car above the curve of its rail.
    static constexpr Vec3 TrackDelta{0, 0.2f, 0};

    /// Null while the train is not on the track.
    EngineObject* Engine() const { return _engine.Get(); }
    /// One for each wagon; empty for those that are still inside the station.
    const std::vector<Handle<VagonObject>>& Vagons() const { return _vagons; }

protected:
    void ReplicaAdded(TrainModel& train, BWModel& model) override;
    void PropertyChanged(TrainModel& train, BWModel& model) override;
    void ReplicaRemoved(BWModel& model) override;
    void OnLateUpdate() override { _trainVC.Pin(_lastUiPivotWorldPosition); }

private:
    void ShowWreck() const;
    void ShowEngine(const TrainModel& train, const BWModel& model);
    void ShowVagons(const TrainModel& train, const BWModel& model);
    void ShowMarker(const TrainModel& train);
    void MoveMarkerPivot(const TrainModel& train);
    void ReleaseVagons();
    void LeaveTrack();

    Handle<EngineObject> _engine;
    std::vector<Handle<VagonObject>> _vagons;
    PooledMarker<IDepotCard> _depotTrainVC;
    PooledMarker<ITrainMarker> _trainVC;

    /// The point that the marker floats over. After a teleport it glides there, less and less slowly.
    Vec3 _lastUiPivotWorldPosition{0};
    Vec3 _lastUiPivotWorldPositionVelocity{0};
    float _smoothTime = 0;
};

}
