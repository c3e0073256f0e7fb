// At an interval, which is the one parameter, the coils (marked 1) charge and the lightning (marked 2) strikes three
// times. Each strike turns a random cell of track, well away from the trains, into a crater.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "simulation/mechanics/ISpecialMechanic.h"
#include "simulation/mechanics/SpecialObjects.h"

namespace Branwick::inline Server {

class TeslaCoilsMechanics : public ISpecialMechanic {
public:
    // Raised once per level, ten seconds before the first series.
    static inline Event<> TeslaSoCloseHandler;

    void Reset(BWModel& model) override;
    void UpdateModel(BWModel& model, BWController& controller, float dt) override;

private:
    // One series. It starts inside the controller's update window and opens windows of its own afterwards.
    Routine Animation(BWModel& model, BWController& controller);

    float _nextTime = 0;
    SpecialObjects::Group _coils;
    std::shared_ptr<LevelObjectModel> _lightning;  // null when the level is not set up for the mechanic
    float _interval = 0;
    bool _isTriggered = false;  // the warning has been given
};

}
