/*
 * Passes the first parameter to the level host as the movement time and turns the others into
 * timers for the base class.
 */
#include "simulation/mechanics/DamMechanics.h"

#include "game_state/LevelHost.h"
#include "platform/core/Log.h"

namespace Branwick::inline Server {

void DamMechanics::Reset(BWModel& model) {
    _timers.clear();
    const auto numbers = SpecialObjects::ParseParameters(model);
    // An unfinished pair is reported, but the times that are there still work.
    if (!numbers || numbers->size() % 2 != 0)
        Log::Error("Timers are not set correctly for Dam Mechanics");
    if (!numbers)
        return;

    LevelHost::Current().SetActivatorCustomDuration(float(numbers->front()));

    auto marked = SpecialObjects::ByMark(model);
    for (int i = 1; i < std::ssize(*numbers); ++i) {
        // Index 1 gives mark 1, indices 2 and 3 give mark 2, and 4 and 5 give mark 4.
        const int mark = i == 1 ? 1 : i - i % 2;
        _timers.push_back({(*numbers)[std::size_t(i)], marked[mark]});
    }
}

}
