// Lets a production make another cargo, where its template allows a choice.
#pragma once

#include "game_state/parameters/ResourceType.h"

#include <string>

namespace Branwick::inline Shared {

struct ChangeProducingResourceAction {
    std::string ProductionId;
    ResourceType Resource{};
};

}
