// The analytics service. None stands behind it here: every event is refused, and nothing leaves the machine.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Branwick {

struct AnalyticsEvent {
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Parameters;
};

enum class AnalyticsResult { Sent, Disabled, Unavailable };

namespace Analytics {

struct Switches {
    bool Collection = true;
    bool DeviceStatistics = true;
    bool StartWithGame = true;
    bool LimitUserTracking = false;
    bool PerformanceReporting = true;
};

Switches& Settings();

AnalyticsResult Send(AnalyticsEvent event);
std::string_view NameOf(AnalyticsResult result);

}  // namespace Analytics
}  // namespace Branwick
