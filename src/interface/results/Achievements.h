// Reports the statistics and achievements of a level that has just been won.
#pragma once

#include "game_state/Fwd.h"
#include "scene/level/GameRunParameters.h"

namespace Branwick::inline UI {

void CheckAchievements(const BWModel& model, const GameRunParameters& run, bool fiveStars);

}
