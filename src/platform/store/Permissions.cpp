/*
 * Answers permission and package questions from the shared StoreStandIn, with one grant for all
 * permissions.
 */
#include "platform/store/Permissions.h"

#include "platform/core/Runtime.h"
#include "platform/store/StoreStandIn.h"

namespace Branwick {

bool Permissions::IsGranted(std::string_view) {
    return StoreStandIn::Current().PermissionGranted;
}

void Permissions::Request(std::string_view, std::function<void(PermissionAnswer)> answered) {
    ++StoreStandIn::Current().PermissionRequests;
    Runtime::Post([answered = std::move(answered)] {
        // Read on delivery, so a change of AnswerToRequest after the call still counts. The grant
        // is stored before the callback, which may ask IsGranted.
        StoreStandIn& standIn = StoreStandIn::Current();
        standIn.PermissionGranted = standIn.AnswerToRequest == PermissionAnswer::Granted;
        answered(standIn.AnswerToRequest);
    });
}

bool IsPackageInstalled(const std::string& packageId) {
    return StoreStandIn::Current().InstalledPackages.contains(packageId);
}

}  // namespace Branwick
