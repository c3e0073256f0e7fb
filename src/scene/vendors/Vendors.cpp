/*
 * Keeps the one set of services in use, with defaults from the start, so that the getters work
 * before any Install. Each Install replaces one member and leaves the other two.
 */
#include "scene/vendors/Vendors.h"

#include "platform/core/Runtime.h"
#include "scene/vendors/DummyWorkshop.h"
#include "scene/vendors/PlayerPrefsDataHolder.h"
#include "scene/vendors/StandaloneEnvironment.h"

namespace Branwick::inline Client {
namespace {

struct InstalledVendors {
    std::shared_ptr<IWorkshop> Workshop = std::make_shared<DummyWorkshop>();
    std::shared_ptr<IEnvironment> Environment = std::make_shared<StandaloneEnvironment>();
    Vendors::DataHolderList DataHolders{std::make_shared<PlayerPrefsDataHolder>()};
} installed;
const ResetOnShutdown reset{[] { installed = {}; }};

}

IWorkshop& Vendors::Workshop() {
    // Dereferenced without a check, so a null pointer must never be installed.
    return *installed.Workshop;
}

IEnvironment& Vendors::Environment() {
    return *installed.Environment;
}

const Vendors::DataHolderList& Vendors::DataHolders() {
    return installed.DataHolders;
}

void Vendors::Install(std::shared_ptr<IWorkshop> workshop) {
    // Destroys the former workshop unless somebody else shares it, and references got from
    // Workshop() then dangle.
    installed.Workshop = std::move(workshop);
}

void Vendors::Install(std::shared_ptr<IEnvironment> environment) {
    installed.Environment = std::move(environment);
}

void Vendors::Install(DataHolderList dataHolders) {
    installed.DataHolders = std::move(dataHolders);
}

}
