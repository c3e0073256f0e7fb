// Sends the depot's next train out of a production.
#pragma once

#include <string>

namespace Branwick::inline Shared {

struct DispatchTrainAction {
    std::string ProductionId;
};

}
