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

}
}
