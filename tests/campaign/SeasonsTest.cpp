#include <map>
#include <set>

#include "localisation/Locale.h"
#include "platform/io/Bundle.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "scene/campaign/SeasonBundle.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using SeasonsTest = RuntimeTest;

std::vector<SeasonBundleInfo> PackedSeasons() {
    std::vector<SeasonBundleInfo> seasons;
    for (const auto& file : Files::ListRecursively(Folders::Assets() / "levels", "season.json"))
        seasons.push_back(
            SeasonBundleInfo::Read(Bundle(SeasonBundles::InfoFile(file.parent_path().filename().string()))));
    return seasons;
}

TEST_F(SeasonsTest, EveryLevelHasANameOfItsOwn) {
    std::set<std::string> names;
    for (const SeasonBundleInfo& season : PackedSeasons()) {
        EXPECT_TRUE(Locale::Find(season.Name)) << season.Name;
        for (const SeasonBundleItem& level : season.Levels) {
            EXPECT_TRUE(Locale::Find(level.LevelName)) << level.LevelName;
            EXPECT_TRUE(names.insert(level.LevelName).second) << level.LevelName;
        }
    }
}

TEST_F(SeasonsTest, TheCampaignsAreComplete) {
    std::map<std::string, size_t> counts;
    for (const SeasonBundleInfo& season : PackedSeasons())
        counts[season.DlcName] += season.Levels.size();
    const std::map<std::string, size_t> expected{{"", 51}, {"dlc1", 20}, {"pack1", 3}, {"pack2", 3}, {"pack3", 3}};
    EXPECT_EQ(counts, expected);
}

}
}
