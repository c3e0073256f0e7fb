// Builds a production that stood unbuilt. Its sender has charged the price first.
#pragma once

#include <string>

namespace Branwick::inline Shared {

struct BuildProductionAction {
    std::string ProductionId;
};

}
