// Sets what a production makes and needs. A decompositor gets its outputs from Resources and its inputs from
// AdditionalResources. Any other production gets its output from the first of AdditionalResources and, if it has
// custom requirements, its inputs from Resources.
#pragma once

#include "game_state/parameters/ResourceType.h"

#include <string>
#include <vector>

namespace Branwick::inline Shared {

struct ChangeProductionRequirementsAction {
    std::string Id;
    std::vector<ResourceType> Resources;
    std::vector<ResourceType> AdditionalResources;
};

}
