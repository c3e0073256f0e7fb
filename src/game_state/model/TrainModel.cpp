/*
 * Copies one train's state into another field by field and matches wagons by position, so that
 * wagons already here are updated in place and the list ends as long as the other's.
 */
#include "game_state/model/TrainModel.h"

#include "game_state/model/Merge.h"

namespace Branwick::inline Shared {

TrainModel::TrainModel() = default;

TrainModel::TrainModel(const std::string& enginePrefabId) {
    Engine.PrefabId.SetV(enginePrefabId);
}

void TrainModel::Set(TrainModel& other) {
    Id.Set(other.Id);
    ResourceType.Set(other.ResourceType);
    Engine.Set(other.Engine);
    IsStopped.Set(other.IsStopped);
    Speed.Set(other.Speed);
    SetList(PassedInDirections, other.PassedInDirections);
    IsBroken.Set(other.IsBroken);
    ArrivedVagons.Set(other.ArrivedVagons);
    RewardedVagonsCount.Set(other.RewardedVagonsCount);
    OnStation.Set(other.OnStation);
    IsSpecial.Set(other.IsSpecial);
    Teleported.Set(other.Teleported);
    RewardCoefficient.Set(other.RewardCoefficient);
    ForceReverse.Set(other.ForceReverse);
    TriggerStopEvent.Set(other.TriggerStopEvent);

    // With 2 wagons here and 4 in `other`, wagons 0 and 1 are overwritten and 2 and 3 are shared
    // from `other`.
    for (int i = 0; i < other.Vagons.Count(); ++i) {
        if (i < Vagons.Count())
            Vagons[i].Set(other.Vagons[i]);
        else
            Vagons.Add(other.Vagons.Share(i));
    }
    // Surplus wagons go from the tail, so the positions just updated do not shift.
    while (Vagons.Count() > other.Vagons.Count())
        Vagons.RemoveAt(Vagons.Count() - 1);
}

}
