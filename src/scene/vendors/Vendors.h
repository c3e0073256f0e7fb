// The outside services the game runs with. This build stands alone: no workshop, no achievements, and the
// preferences as the only place where data is kept.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "scene/vendors/IEnvironment.h"
#include "scene/vendors/IPersistentDataHolder.h"
#include "scene/vendors/IWorkshop.h"

namespace Branwick::inline Client {
namespace Vendors {

inline constexpr std::string_view IdSteam = "Steam";
inline constexpr std::string_view IdGog = "Gog";
inline constexpr std::string_view IdHumble = "Humble";
inline constexpr std::string_view IdStandalone = "Standalone";

using DataHolderList = std::vector<std::shared_ptr<IPersistentDataHolder>>;

IWorkshop& Workshop();
IEnvironment& Environment();
const DataHolderList& DataHolders();

/// For another build, or a test: before the first scene, and until the runtime shuts down.
void Install(std::shared_ptr<IWorkshop> workshop);
void Install(std::shared_ptr<IEnvironment> environment);
void Install(DataHolderList dataHolders);

}
}
