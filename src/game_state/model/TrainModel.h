// One train, in the depot or on the track.
#pragma once

#include "game_state/model/VagonModel.h"
#include "game_state/parameters/ResourceType.h"

namespace Branwick::inline Shared {

class TrainModel : public ComplexModelProperty {
public:
    // What every pass of the simulation reads of a train, side by side, as VagonModel keeps its own.
    struct HotValues {
        float Speed = 0;
        int RewardedVagonsCount = 0;
        int ArrivedVagons = 0;
        bool IsStopped = false;
        bool IsBroken = false;
        bool OnStation = false;
        bool IsSpecial = false;
        bool Teleported = false;
        bool ForceReverse = false;
        bool TriggerStopEvent = false;
    };

private:
    // On a line of its own, which also puts the record's own flags, at its start, on one.
    alignas(MemoryLine) HotValues _hot;

public:
    MODEL_RECORD(TrainModel);

    ModelProperty<int> MODEL_FIELD(Id);
    VagonModel MODEL_FIELD(Engine);
    ListModelProperty<VagonModel> MODEL_FIELD(Vagons);  // in coupling order; a tender comes first
    PackedModelProperty<int> MODEL_FIELD(RewardedVagonsCount,
                                         _hot.RewardedVagonsCount);  // the cargo wagons it left with
    PackedModelProperty<bool> MODEL_FIELD(IsStopped, _hot.IsStopped);
    PackedModelProperty<float> MODEL_FIELD(Speed, _hot.Speed);
    ListModelProperty<Direction> MODEL_FIELD(PassedInDirections);  // entry sides of the cells passed, newest first
    PackedModelProperty<bool> MODEL_FIELD(IsBroken, _hot.IsBroken);
    ModelProperty<Shared::ResourceType> MODEL_FIELD(ResourceType);
    PackedModelProperty<int> MODEL_FIELD(ArrivedVagons, _hot.ArrivedVagons);
    PackedModelProperty<bool> MODEL_FIELD(OnStation, _hot.OnStation);
    PackedModelProperty<bool> MODEL_FIELD(IsSpecial,
                                          _hot.IsSpecial);  // belongs to the level, not to the player's depot
    PackedModelProperty<bool> MODEL_FIELD(Teleported, _hot.Teleported);
    ModelProperty<int> MODEL_FIELD(RewardCoefficient);                       // in tenths
    PackedModelProperty<bool> MODEL_FIELD(ForceReverse, _hot.ForceReverse);  // it is braking in order to reverse
    PackedModelProperty<bool> MODEL_FIELD(TriggerStopEvent, _hot.TriggerStopEvent);  // the player asked for this stop

    TrainModel();  // for the reader
    explicit TrainModel(const std::string& enginePrefabId);

    // The values of the packed fields above, for readers that take several of them for many trains.
    const HotValues& Hot() const { return _hot; }

    // Adopts the wagons that only `other` has.
    void Set(TrainModel& other);
};

}
