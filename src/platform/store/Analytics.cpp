/*
 * Records each offered event in the shared StoreStandIn, even with collection off; the switch
 * changes only the result that Send gives.
 */
#include "platform/store/Analytics.h"

#include "platform/core/Runtime.h"
#include "platform/store/StoreStandIn.h"

namespace Branwick::Analytics {
namespace {

Switches switches;
const ResetOnShutdown reset{[] { switches = {}; }};

}  // namespace

Switches& Settings() {
    return switches;
}

AnalyticsResult Send(AnalyticsEvent event) {
    StoreStandIn::Current().OfferedEvents.push_back(std::move(event));
    return switches.Collection ? AnalyticsResult::Unavailable : AnalyticsResult::Disabled;
}

std::string_view NameOf(AnalyticsResult result) {
    // Indexed by AnalyticsResult, so it must keep that enum's order.
    constexpr std::string_view names[] = {"Sent", "Disabled", "Unavailable"};
    return names[static_cast<int>(result)];
}

}  // namespace Branwick::Analytics
