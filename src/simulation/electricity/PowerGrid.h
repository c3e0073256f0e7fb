// A copy of all that decides which productions have power, so that another thread can work it out. Power spreads from
// the running plants along the track, over bridges and through tunnels, whichever way the switches are set.
#pragma once

#include "game_state/Fwd.h"
#include "utility/grid/DirectionMask.h"

#include <string>
#include <unordered_set>
#include <vector>

namespace Branwick::inline Server {

struct PowerGrid {
    using Ids = std::unordered_set<std::string>;

    struct Terminal {
        std::string ProductionId;
        Vector2I Cell;  // the production's dispatch cell
        bool IsSource = false;
    };

    int Width = 0;
    int Height = 0;
    std::vector<DirectionMask> Rails;
    std::vector<DirectionMask> Bridges;
    std::vector<DirectionMask> Tunnels;
    std::vector<Terminal> Terminals;

    static PowerGrid Of(const BWModel& model, const ConfigurationHolder& controller);

    // Throws std::out_of_range when a list is too short for the size.
    Ids EnergizedProductions() const;
};

}
