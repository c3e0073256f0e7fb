// Gives the level a new name.
#pragma once

#include <string>

namespace Branwick::inline Shared {

struct RenameLevelAction {
    std::string LevelName;
};

}
