// What removing level objects costs. The simulation removes a linked group as a whole and charges for every member, so
// a group counts once, in full, however many of its members are chosen.
#pragma once

#include <set>
#include <span>

#include "game_state/Fwd.h"

namespace Branwick::inline Client {

class DemolitionFees {
public:
    /// Returns what the object adds to the total: nothing when its group has been counted.
    int Add(const LevelObjectModel& object);
    int Total() const { return _total; }

private:
    std::set<int> _countedGroups;
    int _total = 0;
};

/// Whether the player may choose the object for demolition.
bool IsRemovable(const LevelObjectModel& object);

/// Sends a paid deletion for each, skipping those that have gone with their group by the time their turn comes.
void DeleteLevelObjects(std::span<LevelObjectModel* const> objects);

}
