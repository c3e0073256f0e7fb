// The seasons that ship with the game, by campaign.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "scene/campaign/SeasonBundle.h"

namespace Branwick::inline Menu {

struct SeaonBundle {
    std::string BundleName;
    SeasonBundleInfo Info;
};

namespace Seasons {

/// The folders of assets/levels that the game reads. A new season's folder needs its name here.
inline constexpr std::string_view Names[]{"dlc1s1", "dlc1s2", "pack1s1", "pack2s1", "pack3s1",
                                          "s1",     "s2",     "s3",      "s4",      "s5"};

/// In their order. One that cannot be read is logged and left out. The bundles that were opened, of any campaign, are
/// handed over if the caller wants to release them itself.
std::vector<SeaonBundle> Read(std::string_view campaign, std::vector<Bundle>* opened = nullptr);
int CountLevels(const std::vector<SeaonBundle>& seasons);

}
}
