// The side of the game's controller that the rules need. Wherever a rule asks for one, pass the BWController.
#pragma once

#include "game_state/actions/SynchronizeObjectParametersAction.h"

namespace Branwick::inline Shared {

class ConfigurationHolder {
public:
    // Filled before the first frame and only read afterwards.
    SynchronizeObjectParametersAction Configuration;
};

}
