// Where the vehicles of a train are: the engine enters cell after cell, and the cars are packed end to end behind it
// along the cells it has passed.
#pragma once

#include "simulation/Fwd.h"
#include "utility/grid/Direction.h"

namespace Branwick::inline Server::TrainPlacement {

// Like TrainsUpdater::PlaceEngineToCell, but never an arrival: without track the train is wrecked.
void PutEngineOnTrack(BWModel& model, TrainModel& train, Vector2I cell, Direction inDirection, float distance);

// Hides the cars that are inside a station, and tells TrackOccupancy of the ground the train covers.
void LayOutCars(BWModel& model, const BWController& controller, int trainId, TrainModel& train);

}
