/*
 * Checks the level sources under the assets' levels folder against the packed season bundles. Both
 * tests discover seasons through the season.json files on disk and use the folder's name to find
 * the bundles. The first looks for missing texts and repeated names in the packed info, while the
 * second compares a folder with its season.json, the selector's list and both packed bundles.
 */
#include <map>
#include <set>

#include "front_end/selector/Seasons.h"
#include "localisation/Locale.h"
#include "platform/io/Bundle.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "scene/campaign/SeasonBundle.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

namespace fs = std::filesystem;

using SeasonsTest = RuntimeTest;

std::vector<SeasonBundleInfo> PackedSeasons() {
    std::vector<SeasonBundleInfo> seasons;
    for (const auto& file : Files::ListRecursively(Folders::Assets() / "levels", "season.json"))
        seasons.push_back(
            SeasonBundleInfo::Read(Bundle(SeasonBundles::InfoFile(file.parent_path().filename().string()))));
    return seasons;
}

TEST_F(SeasonsTest, EveryLevelHasANameOfItsOwn) {
    // Shared by the seasons, so two levels with one name fail even when they belong to different
    // seasons.
    std::set<std::string> names;
    for (const SeasonBundleInfo& season : PackedSeasons()) {
        EXPECT_TRUE(Locale::Find(season.Name)) << "the season " << season.Name << " has no text";
        for (const SeasonBundleItem& level : season.Levels) {
            EXPECT_TRUE(Locale::Find(level.LevelName)) << "the level " << level.Id << " of " << season.Name
                                                       << " is named " << level.LevelName << ", which has no text";
            EXPECT_TRUE(names.insert(level.LevelName).second)
                << "the level " << level.Id << " of " << season.Name << " shares the name " << level.LevelName;
        }
    }
}

// Every source in a season's folder is listed, packed, read by the selector and has a solution for campaign_tests.
TEST_F(SeasonsTest, EverySeasonShipsEveryLevelOfItsFolder) {
    // Keyed by DlcName and kept outside the loop: two seasons may both have index 1 in different
    // campaigns, but not in the same one.
    std::map<std::string, std::set<int>> indices;
    for (const auto& file : Files::ListRecursively(Folders::Assets() / "levels", "season.json")) {
        const fs::path folder = file.parent_path();
        const std::string name = folder.filename();
        // The size checks below name no season, so the trace tells which season.json a failure
        // belongs to.
        SCOPED_TRACE(file.string());
        EXPECT_TRUE(std::ranges::find(Seasons::Names, name) != std::end(Seasons::Names))
            << "the game reads no season " << name << ": add it to Seasons::Names in src/front_end/selector/Seasons.h";

        std::set<std::string> listed;
        for (const Json& level : Json::Load(file).Items("levels")) {
            const std::string source = level.Get<std::string>("source");
            listed.insert(source);
            EXPECT_TRUE(Files::Exists(folder / (source + ".level"))) << source << ".level is missing";
            EXPECT_TRUE(Files::Exists(folder / (source + ".solution"))) << source << ".solution is missing";
        }
        // The loop above finds listed levels without files; this one finds files that season.json
        // does not list. The stem drops the extension, so intro.level is looked up as intro.
        for (const auto& source : Files::ListRecursively(folder, ".level"))
            EXPECT_TRUE(listed.contains(source.stem()))
                << source.filename().string() << " is not among the levels of season.json";

        const SeasonBundleInfo info = SeasonBundleInfo::Read(Bundle(SeasonBundles::InfoFile(name)));
        EXPECT_EQ(info.Levels.size(), listed.size()) << "the packed season is out of date";
        EXPECT_EQ(SeaonBundleLevels::Read(Bundle(SeasonBundles::LevelsFile(name))).Levels.size(), listed.size());
        EXPECT_TRUE(indices[info.DlcName].insert(info.Index).second) << "two seasons of one campaign share an index";
    }
}

}
}
