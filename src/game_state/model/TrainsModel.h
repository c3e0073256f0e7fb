// Every train of the level, by id, and the depot's limits.
#pragma once

#include "game_state/model/TrainModel.h"

namespace Branwick::inline Shared {

class TrainsModel : public ComplexModelProperty {
public:
    MODEL_RECORD(TrainsModel);

    DictionaryModelProperty<int, TrainModel> MODEL_FIELD(Trains);
    ModelProperty<int> MODEL_FIELD(InitialTrainCount, 1);
    ModelProperty<int> MODEL_FIELD(MaximumTrainCount, 3);
    ModelProperty<int> MODEL_FIELD(InitialTrainEpoch, 1);  // epochs count from 1
    ModelProperty<int> MODEL_FIELD(MaximumTrainEpoch, 2);
    ModelProperty<int> MODEL_FIELD(NextTrain);  // the depot train that leaves next; -1 when there is none

    TrainsModel();

    // Adopts the trains that only `other` holds.
    void Set(TrainsModel& other);
};

}
