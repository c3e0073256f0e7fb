// Sets one of a city's quests.
#pragma once

#include "game_state/parameters/ResourceType.h"

#include <string>

namespace Branwick::inline Shared {

struct SetQuestAction {
    std::string CityId;
    int Index = 0;
    int Count = 0;  // 0 or less removes the quest
    Shared::ResourceType ResourceType{};
};

}
