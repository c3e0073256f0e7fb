// The ground cells that trains cover in the current pass. When they change, they are published in the model and the
// drive-through stations act on the engines that stand on them.
#pragma once

#include "simulation/Fwd.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Server::TrackOccupancy {

// In place of a train's id, for a cell that holds no engine.
inline constexpr int TrailingCars = -1;

void Clear();

// A cell outside the terrain is ignored.
void Occupy(const BWModel& model, Vector2I cell, int trainId);

void Publish(BWModel& model, BWController& controller);

}
