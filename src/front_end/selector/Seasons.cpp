/*
 * Opens the bundles in Names one after the other and keeps the info of those that belong to the
 * campaign, sorted by Index; an unknown campaign gives an empty list.
 */
#include "front_end/selector/Seasons.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Branwick::inline Menu {

std::vector<SeaonBundle> Seasons::Read(std::string_view campaign, std::vector<Bundle>* opened) {
    std::vector<SeaonBundle> seasons;
    for (const std::string_view name : Names) {
        try {
            Bundle bundle(SeasonBundles::InfoFile(name));
            if (SeasonBundleInfo info = SeasonBundleInfo::Read(bundle); info.DlcName == campaign)
                seasons.push_back({std::string(name), std::move(info)});
            // Moved only after its info has been read, so a bundle whose info fails is released
            // here and not handed over.
            if (opened)
                opened->push_back(std::move(bundle));
        } catch (const std::exception& error) {
            Log::Error("The season {} cannot be read: {}", name, error.what());
        }
    }
    std::ranges::sort(seasons, {}, [](const SeaonBundle& season) { return season.Info.Index; });
    return seasons;
}

int Seasons::CountLevels(const std::vector<SeaonBundle>& seasons) {
    int count = 0;
    for (const SeaonBundle& season : seasons)
        count += static_cast<int>(season.Info.Levels.size());
    return count;
}

}
