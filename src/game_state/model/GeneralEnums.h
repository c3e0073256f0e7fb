// The small enumerations of a level's general state. Level files store their numbers.
#pragma once

#include "utility/text/EnumNames.h"

namespace Branwick::inline Shared {

BRANWICK_ENUM(DefeatReason, None, Bancrupcy, LongTrainCrashed)

BRANWICK_ENUM(SpecialMechanicType, None, Activators, QuestCompletions, TeslaCoils, Delivery, Dam, DeliveryEngineers)

// clang-format off
BRANWICK_ENUM(ChallengeType,
    BlowUpXTrains, BuildAtLeastXRailTiles, BuildXBridges, BuildXTunnels, DeliverAtLeastXTrains,
    DestroyObjectsAtLeastForXDollars, DoNotBuildBridges, DoNotBuildMoreThanXRailTiles, DoNotBuildTunnels,
    DoNotBuyMoreThanXEngines, DoNotCrashTrains, DoNotDestroyObjectsMoreThanXDollars, DoNotDestroyRails, DoNotPause,
    DoNotStopTrains, DoNotUpgradeEngines, DoWrongDeliverXTimes, EarnAtLeastXDollars, NoWrongDelivers,
    SpentAtLeastXDollars, DoNotBuildMoreThanXBridges, DoNotBuildMoreThanXTunnels, DoNotReverseTrains)
// clang-format on

}
