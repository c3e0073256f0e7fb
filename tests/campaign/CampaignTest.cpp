#include <cstring>

#include "campaign/player/Playthrough.h"
#include "campaign/player/Survey.h"
#include "interface/results/VictoryScreenVC.h"
#include "platform/io/Bundle.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "scene/campaign/SeasonBundle.h"
#include "scene/canvas/GameCanvasVC.h"
#include "support/Screenshots.h"
#include "support/app/GameTest.h"
#include "support/app/Levels.h"

namespace Branwick {
namespace {

namespace fs = std::filesystem;

struct CampaignLevel {
    std::string Season;
    size_t Index;
    std::string Source;
};

std::vector<CampaignLevel> AllLevels() {
    std::vector<CampaignLevel> levels;
    for (const fs::path& file : Files::ListRecursively(Folders::Assets() / "levels", "season.json")) {
        const Json season = Json::Load(file);
        size_t index = 0;
        for (const Json& level : season.Items("levels"))
            levels.push_back({file.parent_path().filename(), index++, level.Get<std::string>("source")});
    }
    return levels;
}

Playthrough Play(const fs::path& solution) {
    return Playthrough::Of(Files::ReadText(solution), solution.filename());
}

class CampaignTest : public GameTest, public testing::WithParamInterface<CampaignLevel> {};

TEST_P(CampaignTest, IsWonWithEveryStar) {
    const CampaignLevel& level = GetParam();
    const Bundle bundle(SeasonBundles::LevelsFile(level.Season));
    StartLevel({.Level = ShareLevel(SeaonBundleLevels::Read(bundle).Levels.at(level.Index))});
    const Playthrough run = Play(Folders::Assets() / "levels" / level.Season / (level.Source + ".solution"));
    EXPECT_TRUE(run.Faults.empty()) << run.Diary << run.Figures << run.Faults;
}

INSTANTIATE_TEST_SUITE_P(Levels, CampaignTest, testing::ValuesIn(AllLevels()),
                         [](const auto& level) { return level.param.Season + "_" + level.param.Source; });

using Designer = GameTest;

/// The level designer's workbench: see docs/levels.md.
TEST_F(Designer, TriesOneSource) {
    const char* name = std::getenv("LEVEL");
    if (!name)
        GTEST_SKIP() << "LEVEL names the source to try, such as s1/crossroads";
    const char* options = std::getenv("SHOW");
    const auto shows = [&](const std::string& what) { return options && std::strstr(options, what.c_str()); };
    fs::path source = (Folders::Assets() / "levels" / name).replace_extension(".level");
    const std::string stem = source.stem();
    const auto show = [&](const std::string& moment) {
        if (shows("map"))
            std::fputs(Survey::Map().c_str(), stdout);
        if (shows(moment))
            SaveScreenshot("level_" + stem + "_" + moment);
    };

    StartLevel({.Level = LevelFromSource(Files::ReadText(source), stem)});
    if (shows("before") || shows("after"))
        StepSeconds(3);
    if (!Files::Exists(source.replace_extension(".solution"))) {
        show("before");
        FAIL() << "there is no solution yet";
    }
    if (shows("before"))
        SaveScreenshot("level_" + stem + "_before");
    const Playthrough run = Play(source);
    Game::GameCanvasVC().VictoryScreenVC->Hide();
    show("after");
    std::fputs(((shows("diary") ? run.Diary : "") + run.Figures).c_str(), stdout);
    EXPECT_TRUE(run.Faults.empty()) << run.Faults;
}

}
}
