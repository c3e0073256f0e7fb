// A blast that turns a cell's track into a crater: a train's wreck and a lightning strike both leave one.
#pragma once

#include "simulation/Fwd.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Server::Craters {

// Lifts the cell's track, counted as the player's doing so that a ban on destroying track is broken, and places a
// crater a little off the cell's centre at a random angle. The cell's undeletable mask is left as it is.
void Blast(BWModel& model, BWController& controller, Vector2I cell);

}
