/*
 * Holds the one StoreStandIn that its callers share and change, with a function to restore its
 * defaults.
 */
#include "platform/store/StoreStandIn.h"

#include "platform/core/Runtime.h"

namespace Branwick {
namespace {

StoreStandIn standIn;
const ResetOnShutdown reset{[] { standIn = {}; }};

}  // namespace

StoreStandIn& StoreStandIn::Current() {
    return standIn;
}

}  // namespace Branwick
