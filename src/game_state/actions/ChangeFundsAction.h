// Adds to the money, or takes from it: how a sender charges for what it asks.
#pragma once

namespace Branwick::inline Shared {

struct ChangeFundsAction {
    int FundsDelta = 0;
};

}
