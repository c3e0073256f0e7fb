// The first parameter is the time the objects take to move, the second the level time at which those marked 1 are
// triggered. The rest come in pairs, and trigger the objects marked 2, 4, 6 and so on twice each.
#pragma once

#include "simulation/mechanics/TimedMechanics.h"

namespace Branwick::inline Server {

class DamMechanics : public TimedMechanics {
public:
    void Reset(BWModel& model) override;
};

}
