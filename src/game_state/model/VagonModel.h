// One vehicle, engine or wagon, and its place on the track.
#pragma once

#include "model_framework/Mirrorcast.h"
#include "utility/grid/DirectionMask.h"

#include <string>

namespace Branwick::inline Shared {

class VagonModel : public ComplexModelProperty {
public:
    MODEL_RECORD(VagonModel);

    ModelProperty<Vector2I> MODEL_FIELD(Cell);
    ModelProperty<std::string> MODEL_FIELD(PrefabId);
    ModelProperty<float> MODEL_FIELD(CellDistance);       // world units along the curve of its rail
    ModelProperty<Direction> MODEL_FIELD(InDirection);    // the side through which it entered the cell
    ModelProperty<DirectionMask> MODEL_FIELD(RailsMask);  // the single rail it rides
    ModelProperty<bool> MODEL_FIELD(IsDispatched);        // on the track, not in the depot or a station
    ModelProperty<bool> MODEL_FIELD(OnBridge);
    ModelProperty<bool> MODEL_FIELD(InTunnel);

    VagonModel();

    // The side through which it will leave the cell.
    Direction OutDirection() const { return RailsMask.V().Without(InDirection.V()).FirstDirection(); }

    void Set(const VagonModel& other);
};

}
