// What the template of a production or station says about it. Read-only during a level.
#pragma once

#include "game_state/parameters/ResourceType.h"

#include <vector>

namespace Branwick::inline Shared {

// clang-format off
BRANWICK_ENUM(ProductionObjectSpecialMechanics,
    None, LongNonControllableTrain, Customs, Market, ExplodingMountain, KingsCross, Hogwarts, Ushuaia,
    PaidDrivethrough, OneWayDrivethrough, EmbargoStation, CustomRequirements, ColorStation, Decompositor, Warehouse,
    CountedDrivethrough,
    Hyperloop1 = 4096, Hyperloop2, Hyperloop3, Hyperloop4,
    HyperloopFlag = 4096, HyperloopMask = 4095)
// clang-format on

constexpr bool IsHyperloop(ProductionObjectSpecialMechanics mechanics) {
    return (int(mechanics) & int(ProductionObjectSpecialMechanics::HyperloopFlag)) != 0;
}

// The stations that trains pass through instead of rolling in.
constexpr bool IsDrivethrough(ProductionObjectSpecialMechanics mechanics) {
    using enum ProductionObjectSpecialMechanics;
    return mechanics == PaidDrivethrough || mechanics == OneWayDrivethrough || mechanics == EmbargoStation ||
           mechanics == CountedDrivethrough;
}

struct ProductionObjectParameters {
    int ExitOffset = 0;  // cells from the footprint's edge to the exit line
    int ExitLength = 0;  // cells of the exit line
    std::vector<ResourceType> RequiredResources;
    ResourceType ProducingResource{};
    bool AcceptsCityGoods = false;
    bool AllowChangeProducingResources = false;
    bool TimeBasedProduction = false;
    ProductionObjectSpecialMechanics SpecialMechanics = ProductionObjectSpecialMechanics::None;
};

}
