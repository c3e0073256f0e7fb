/*
 * Brings the level's trains and depot limits in line with another record, the trains through
 * SetDictionary and the remaining fields one by one.
 */
#include "game_state/model/TrainsModel.h"

#include "game_state/model/Merge.h"

namespace Branwick::inline Shared {

TrainsModel::TrainsModel() = default;

void TrainsModel::Set(TrainsModel& other) {
    SetDictionary(Trains, other.Trains);
    InitialTrainCount.Set(other.InitialTrainCount);
    MaximumTrainCount.Set(other.MaximumTrainCount);
    InitialTrainEpoch.Set(other.InitialTrainEpoch);
    MaximumTrainEpoch.Set(other.MaximumTrainEpoch);
    NextTrain.Set(other.NextTrain);
}

}
