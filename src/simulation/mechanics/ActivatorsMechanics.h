// The parameters are level times: the first triggers the objects marked 1, the second those marked 2, and so on.
#pragma once

#include "simulation/mechanics/TimedMechanics.h"

namespace Branwick::inline Server {

class ActivatorsMechanics : public TimedMechanics {
public:
    void Reset(BWModel& model) override;
};

}
