// What becomes of the trains broken during a pass: they leave the field, blast the track round them and may cost money.
#pragma once

#include "simulation/Fwd.h"

namespace Branwick::inline Server::TrainWrecks {

void WreckBrokenTrains(BWModel& model, BWController& controller);

// The level is lost when its long train is wrecked or reaches the wrong station.
void LoseLongTrain(BWModel& model);

}
