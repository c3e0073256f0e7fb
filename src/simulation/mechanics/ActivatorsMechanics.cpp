/*
 * Turns the parameters into one timer each, which the base class then fires.
 */
#include "simulation/mechanics/ActivatorsMechanics.h"

#include "platform/core/Log.h"

namespace Branwick::inline Server {

void ActivatorsMechanics::Reset(BWModel& model) {
    _timers.clear();
    const auto times = SpecialObjects::ParseParameters(model);
    if (!times) {
        Log::Error("Timers are not set correctly for Activators Mechanics");
        return;
    }

    auto marked = SpecialObjects::ByMark(model);
    int mark = 0;
    // Parameters 100 and 200 trigger mark 1 at 100 and mark 2 at 200. An unused mark yields an
    // empty group.
    for (const int time : *times)
        _timers.push_back({time, marked[++mark]});
}

}
