// One train, in the depot or on the track.
#pragma once

#include "game_state/model/VagonModel.h"
#include "game_state/parameters/ResourceType.h"

namespace Branwick::inline Shared {

class TrainModel : public ComplexModelProperty {
public:
    MODEL_RECORD(TrainModel);

    ModelProperty<int> MODEL_FIELD(Id);
    VagonModel MODEL_FIELD(Engine);
    ListModelProperty<VagonModel> MODEL_FIELD(Vagons);    // in coupling order; a tender comes first
    ModelProperty<int> MODEL_FIELD(RewardedVagonsCount);  // the cargo wagons it left with
    ModelProperty<bool> MODEL_FIELD(IsStopped);
    ModelProperty<float> MODEL_FIELD(Speed);
    ListModelProperty<Direction> MODEL_FIELD(PassedInDirections);  // entry sides of the cells passed, newest first
    ModelProperty<bool> MODEL_FIELD(IsBroken);
    ModelProperty<Shared::ResourceType> MODEL_FIELD(ResourceType);
    ModelProperty<int> MODEL_FIELD(ArrivedVagons);
    ModelProperty<bool> MODEL_FIELD(OnStation);
    ModelProperty<bool> MODEL_FIELD(IsSpecial);  // belongs to the level, not to the player's depot
    ModelProperty<bool> MODEL_FIELD(Teleported);
    ModelProperty<int> MODEL_FIELD(RewardCoefficient);  // in tenths
    ModelProperty<bool> MODEL_FIELD(ForceReverse);      // it is braking in order to reverse
    ModelProperty<bool> MODEL_FIELD(TriggerStopEvent);  // the player asked for this stop

    TrainModel();  // for the reader
    explicit TrainModel(const std::string& enginePrefabId);

    // Adopts the wagons that only `other` has.
    void Set(TrainModel& other);
};

}
