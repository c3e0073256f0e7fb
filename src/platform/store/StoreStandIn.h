// A desktop has no store and no phone's permissions, so the services in this folder are stand-ins. This is
// how they answer, which a test may change, and what they have been asked.
#pragma once

#include "platform/store/Analytics.h"
#include "platform/store/Permissions.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Branwick {

struct StoreStandIn {
    struct Failure {
        int Code = 0;
        std::string Message;
    };

    bool PermissionGranted = true;
    /// What the user says when a permission has to be asked for.
    PermissionAnswer AnswerToRequest = PermissionAnswer::Granted;
    /// Without one, the service starts successfully.
    std::optional<Failure> LoginFailure;
    std::optional<Failure> AuxFailure;
    std::set<std::string> InstalledPackages;

    int PermissionRequests = 0;
    int LoginStarts = 0;
    int AuxStarts = 0;
    /// Offered to the analytics service, which sends none of them anywhere.
    std::vector<AnalyticsEvent> OfferedEvents;

    static StoreStandIn& Current();
};

}  // namespace Branwick
