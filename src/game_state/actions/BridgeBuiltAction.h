// Counts the track of a new bridge or tunnel towards the challenges.
#pragma once

namespace Branwick::inline Shared {

struct BridgeBuiltAction {
    int RailsCount = 0;
};

}
