#include "front_end/selector/Seasons.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace Branwick::inline Menu {

std::vector<SeaonBundle> Seasons::Read(std::string_view campaign, std::vector<Bundle>* opened) {
    std::vector<SeaonBundle> seasons;
    for (const char* name : {"dlc1s1", "dlc1s2", "pack1s1", "pack2s1", "pack3s1", "s1", "s2", "s3", "s4", "s5"}) {
        try {
            Bundle bundle(SeasonBundles::InfoFile(name));
            if (SeasonBundleInfo info = SeasonBundleInfo::Read(bundle); info.DlcName == campaign)
                seasons.push_back({name, std::move(info)});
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
