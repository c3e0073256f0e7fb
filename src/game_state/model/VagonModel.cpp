/*
 * Copies one vehicle's eight fields into another through their properties rather than by assigning
 * the packed values behind them as a block.
 */
#include "game_state/model/VagonModel.h"

namespace Branwick::inline Shared {

VagonModel::VagonModel() = default;

void VagonModel::Set(const VagonModel& other) {
    Cell.Set(other.Cell);
    PrefabId.Set(other.PrefabId);
    CellDistance.Set(other.CellDistance);
    InDirection.Set(other.InDirection);
    RailsMask.Set(other.RailsMask);
    IsDispatched.Set(other.IsDispatched);
    OnBridge.Set(other.OnBridge);
    InTunnel.Set(other.InTunnel);
}

}
