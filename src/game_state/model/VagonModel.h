// One vehicle, engine or wagon, and its place on the track.
#pragma once

#include "model_framework/Mirrorcast.h"
#include "utility/grid/DirectionMask.h"

#include <string>

namespace Branwick::inline Shared {

class VagonModel : public ComplexModelProperty {
public:
    // What every pass of the simulation reads of a vehicle, side by side: the fields below keep their values here, so a
    // pass takes one line of memory where the fields' own nodes would cost one each.
    struct HotValues {
        Vector2I Cell;
        float CellDistance = 0;
        int PrefabNumber = 0;  // the number of PrefabId among all names
        Direction InDirection;
        DirectionMask RailsMask;
        bool IsDispatched = false;
        bool OnBridge = false;
        bool InTunnel = false;
    };

private:
    // On a line of its own, which also puts the record's own flags, at its start, on one.
    alignas(MemoryLine) HotValues _hot;

public:
    MODEL_RECORD(VagonModel);

    PackedModelProperty<Vector2I> MODEL_FIELD(Cell, _hot.Cell);
    PackedModelProperty<std::string> MODEL_FIELD(PrefabId, _hot.PrefabNumber);
    PackedModelProperty<float> MODEL_FIELD(CellDistance, _hot.CellDistance);  // world units along the curve of its rail
    PackedModelProperty<Direction> MODEL_FIELD(InDirection,
                                               _hot.InDirection);  // the side through which it entered the cell
    PackedModelProperty<DirectionMask> MODEL_FIELD(RailsMask, _hot.RailsMask);  // the single rail it rides
    PackedModelProperty<bool> MODEL_FIELD(IsDispatched,
                                          _hot.IsDispatched);  // on the track, not in the depot or a station
    PackedModelProperty<bool> MODEL_FIELD(OnBridge, _hot.OnBridge);
    PackedModelProperty<bool> MODEL_FIELD(InTunnel, _hot.InTunnel);

    VagonModel();

    // The values of the fields above, for readers that take several of them for many vehicles.
    const HotValues& Hot() const { return _hot; }

    // The side through which it will leave the cell.
    Direction OutDirection() const { return _hot.RailsMask.Without(_hot.InDirection).FirstDirection(); }

    void Set(const VagonModel& other);
};

}
