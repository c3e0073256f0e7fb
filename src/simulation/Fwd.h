// The names of the simulation and of the state it works on, for headers that only pass them along.
#pragma once

#include "game_state/Fwd.h"

namespace Branwick::inline Server {

class BWClient;
class BWController;

}
