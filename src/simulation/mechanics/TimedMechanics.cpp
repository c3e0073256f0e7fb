/*
 * Checks the timers against level time every update and triggers the groups that are due.
 */
#include "simulation/mechanics/TimedMechanics.h"

#include "game_state/model/BWModel.h"

namespace Branwick::inline Server {

void TimedMechanics::UpdateModel(BWModel& model, BWController&, float) {
    const float now = model.GeneralModel.LevelTime();
    for (Timer& timer : _timers) {
        // Comparing with "at or after" catches times that fall between two frames; the flag
        // prevents a repeat.
        if (!timer.HasPassed && now >= float(timer.Time)) {
            timer.HasPassed = true;
            SpecialObjects::SetTriggered(timer.Targets, true);
        }
    }
}

}
