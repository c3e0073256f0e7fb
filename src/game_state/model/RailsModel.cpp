/*
 * Merges the track lists and, after reading, brings three of them to the length of a partner list.
 */
#include "game_state/model/RailsModel.h"

#include "game_state/model/Merge.h"

namespace Branwick::inline Shared {

namespace {

// A list of another length loses its contents: with 10000 entries in the pattern and 5184 in the
// list, it becomes 10000 default ones. The pattern itself is not checked.
template <class T>
void RepairLength(ListModelProperty<T>& list, const ListModelProperty<T>& pattern) {
    if (list.Count() != pattern.Count())
        list.SetValue(std::vector<T>(std::size_t(pattern.Count())));
}

}

RailsModel::RailsModel() = default;

void RailsModel::AfterRead() {
    RepairLength(Undeletable, Rails);
    RepairLength(Tunnels, Bridges);
    RepairLength(TunnelSurfaceLevels, BridgeSurfaceLevels);
}

void RailsModel::Set(const RailsModel& other) {
    SetList(Rails, other.Rails);
    SetList(ArrowDirection, other.ArrowDirection);
    SetList(Bridges, other.Bridges);
    SetList(BridgeSurfaceLevels, other.BridgeSurfaceLevels);
    SetList(Tunnels, other.Tunnels);
    SetList(TunnelSurfaceLevels, other.TunnelSurfaceLevels);
    SetList(BlockedCells, other.BlockedCells);
    SetList(Undeletable, other.Undeletable);
}

}
