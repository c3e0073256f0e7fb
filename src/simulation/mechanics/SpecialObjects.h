// What the special mechanics share: finding the marked objects, triggering them, and reading the level's parameters.
#pragma once

#include "game_state/Fwd.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Branwick::inline Server {

namespace SpecialObjects {

// Shared, because the player may demolish a marked object; triggering it then has no effect.
using Group = std::vector<std::shared_ptr<LevelObjectModel>>;

// Every object by its SpecialObjectId, each group in the level's order.
std::map<int, Group> ByMark(BWModel& model);

// Writes the flag even where it has that value: the scene runs an object's effect for every write.
void SetTriggered(const Group& group, bool triggered);

// The ";"-separated parameters, at least one. Nothing unless all are integers.
std::optional<std::vector<int>> ParseParameters(const BWModel& model);

}

}
