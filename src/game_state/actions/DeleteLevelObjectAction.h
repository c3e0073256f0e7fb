// Removes an object from the level.
#pragma once

#include <string>

namespace Branwick::inline Shared {

struct DeleteLevelObjectAction {
    std::string RuntimeId;
    bool ReduceFunds = false;  // charge the destroy fee; refused when the money is short
    bool Force = false;        // skip the tests of permanence and money
};

}
