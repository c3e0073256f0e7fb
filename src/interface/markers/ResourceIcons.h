// How a resource is pictured and named. The numbers come from level files, so any of them is taken.
#pragma once

#include <string>

#include "game_state/parameters/ResourceType.h"
#include "platform/ui/Sprite.h"

namespace Branwick::inline UI {

/// None for a number that is no resource.
Sprite ResourceIcon(ResourceType resource);
Sprite ResourceIcon(SpecialResourceType sign);
Sprite PowerIcon(bool powered);

/// In the player's language.
std::string ResourceName(ResourceType resource);

}
