// What the template of a city says about its growth.
#pragma once

namespace Branwick::inline Shared {

struct CityObjectParameters {
    int UpgradeCost = 0;               // the city's funds at which it grows
    bool UpgadeWithQuestDone = false;  // it grows when a quest is done instead
};

}
