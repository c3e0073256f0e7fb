// The base of the mechanics that trigger groups of objects at set level times, each timer once.
#pragma once

#include "simulation/mechanics/ISpecialMechanic.h"
#include "simulation/mechanics/SpecialObjects.h"

namespace Branwick::inline Server {

class TimedMechanics : public ISpecialMechanic {
public:
    void UpdateModel(BWModel& model, BWController& controller, float dt) override;

protected:
    struct Timer {
        int Time = 0;  // seconds of level time
        SpecialObjects::Group Targets;
        bool HasPassed = false;
    };

    std::vector<Timer> _timers;
};

}
