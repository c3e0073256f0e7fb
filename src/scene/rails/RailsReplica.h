#pragma once

#include "platform/core/Event.h"
#include "scene/level/BWReplica.h"

#include <set>
#include <vector>

namespace Branwick::inline Keel {
class PlanesMesh;
}

namespace Branwick::inline Client {
class RailsPair;

/// Shows the level's track, the track being drawn, and the highlights on the ground.
class RailsReplica final : public BWReplica<RailsModel> {
public:
    /// Null when no level is running.
    static RailsReplica* Instance();

    /// By cell index; empty where a cell has neither track nor a preview.
    const std::vector<Handle<RailsPair>>& RailsPairs() const { return _railsPairs; }
    const Handle<PlanesMesh>& Highlights() const { return _planesMesh; }

protected:
    void ReplicaAdded(RailsModel& rails, BWModel& model) override;
    void PropertyChanged(RailsModel& rails, BWModel& model) override;
    void ReplicaRemoved(BWModel& model) override;

private:
    void ShowAllCells(const BWModel& model);
    void ShowTrack(const BWModel& model, Vector2I cell, int index);
    void ShowBlockedSwitches(const RailsModel& rails);
    void ReleasePairs();

    std::vector<Handle<RailsPair>> _railsPairs;
    /// The indices of the cells that hold a switch or a crossing.
    std::set<int> _railsWithSwitches;
    Handle<PlanesMesh> _planesMesh;
    Subscription _runtimeChanged;
};

}  // namespace Branwick::inline Client
