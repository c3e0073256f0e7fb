/*
 * Plays campaign levels from their solution files and checks what comes of it: a run without
 * faults, markers that a pointer can reach, and the ending of the last level. A level is started
 * from its bytes or opened from the menu; Playthrough then carries out the solution and hands back
 * its diary, figures and faults as text. The last test tries a single level source named by the
 * environment, and is skipped when none is named.
 */
#include <cstring>

#include "campaign/player/Playthrough.h"
#include "campaign/player/Survey.h"
#include "game_state/actions/AddTrainAction.h"
#include "game_state/rules/TrainModelUtils.h"
#include "interface/markers/ProductionVC.h"
#include "interface/results/VictoryScreenVC.h"
#include "platform/core/Scenes.h"
#include "platform/core/Screen.h"
#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/ui/pointer/PointerRouter.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"
#include "scene/objects/Rocket.h"
#include "scene/persistence/SavedData.h"
#include "scene/settings/SettingsState.h"
#include "support/Player.h"
#include "support/Screenshots.h"
#include "support/app/CampaignLevels.h"
#include "support/app/GameTest.h"
#include "support/app/Levels.h"

namespace Branwick {
namespace {

namespace fs = std::filesystem;

Playthrough Play(const fs::path& solution) {
    return Playthrough::Of(Files::ReadText(solution), solution.filename());
}

/// The solutions never use the pointer, so they would not notice a button that a person cannot reach.
std::string CoveredMarkers() {
    // How far to each side of an icon's centre the pointer is tried; the centre itself is not.
    constexpr float Reach = 15;
    std::string faults;
    for (const ProductionVC* marker : ProductionVC::All()) {
        for (const Vec2& offset : {Vec2(-Reach, 0), Vec2(Reach, 0), Vec2(0, -Reach), Vec2(0, Reach)}) {
            const Vec2 point = Player::CentreOf(marker->ProductionIcon().Object()) + offset;
            // The hit may be null, which counts as clear. A hit anywhere under the marker's parent
            // counts as the marker itself, so its own parts do not cover it.
            const auto top = PointerRouter::TopmostAt(point).Object;
            if (!Rect{{}, Screen::Size()}.Contains(point))
                faults += fmt::format("the marker of {} is off the screen\n", marker->ProductionId());
            else if (top && !top->IsWithin(*marker->Object().Parent()))
                faults += fmt::format("the marker of {} is under {}\n", marker->ProductionId(), top->Path());
        }
    }
    return faults;
}

class CampaignTest : public GameTest, public testing::WithParamInterface<CampaignLevel> {};

TEST_P(CampaignTest, IsWonWithEveryStar) {
    StartLevel({.Level = GetParam().Bytes()});
    const Playthrough run = Play(GetParam().Solution());
    EXPECT_TRUE(run.Faults.empty()) << run.Diary << run.Figures << run.Faults;
}

TEST_P(CampaignTest, KeepsItsMarkersClearOfTheHud) {
    StartLevel({.Level = GetParam().Bytes()});
    const TrainsModel& depot = Game::Model().TrainsModel;
    // The room is worked out once, before the first train is sent, so the filling garage does not
    // change the count.
    for (int room = depot.MaximumTrainCount.V() - TrainModelUtils::GarageTrainsCount(depot); room > 0; --room)
        Survey::Send(AddTrainAction{});
    Step(10);
    EXPECT_EQ(CoveredMarkers(), "");

    // The narrowest screen with the largest interface.
    SettingsState::ScreenSizeType = 2;
    // Raised after the value is set, so that listeners read the new size.
    SettingsState::OnSettingsChange.Raise();
    Screen::Resize(1024, 768);
    Step(10);
    EXPECT_EQ(CoveredMarkers(), "") << "at 4:3 and the largest interface";

    for (const auto& [width, height] :
         {std::pair(800, 1000), std::pair(720, 1560), std::pair(1920, 1080), std::pair(2560, 1080)}) {
        Screen::Resize(width, height);
        Step(10);
        EXPECT_EQ(CoveredMarkers(), "") << width << "x" << height << " and the largest interface";
    }
}

// The level's name becomes part of the test's name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Levels, CampaignTest, testing::ValuesIn(CampaignLevel::All()),
                         [](const auto& level) { return level.param.Name(); });

using FinaleTest = GameTest;

TEST_F(FinaleTest, TheLastLevelEndsWithTheRocketAndTheCredits) {
    const CampaignLevel last = CampaignLevel::Of("lift_off");
    OpenLevel(last.FromMenu());
    Player::Click("Start");
    ASSERT_EQ(Play(last.Solution()).Faults, "");
    StepSeconds(5);
    EXPECT_EQ(SavedData::Load().GetTotalStarsCount(last.Season, last.Index), 5);
    const Rocket* rocket = Scenes::Find<Rocket>();
    ASSERT_TRUE(rocket);
    // Taken before Continue is clicked, so that the check below measures the rise from there.
    const float height = rocket->Object().Position().y;
    Player::Click("VictoryScreen/Continue");
    StepSeconds(6);
    SaveScreenshot("finale_rocket");
    EXPECT_GT(rocket->Object().Position().y, height + 1);
    StepSeconds(15);
    SaveScreenshot("finale_credits");
    EXPECT_TRUE(Player::Sees("Credits"));

    Player::Tap(KeyCode::Escape);
    FinishLoading();
    EXPECT_FALSE(Game::Instantinated());
}

using Designer = GameTest;

/// The level designer's workbench: see docs/levels.md.
TEST_F(Designer, TriesOneSource) {
    const char* name = std::getenv("LEVEL");
    if (!name)
        GTEST_SKIP() << "LEVEL names the source to try, such as s1/crossroads";
    const char* options = std::getenv("SHOW");
    // Matches anywhere in SHOW, so the words may be joined in any way, as in "map,before,diary".
    // With SHOW unset nothing matches.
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
    // This changes source itself: from here on it names the solution, which Play reads below. The
    // level's text and stem must be taken before this point.
    if (!Files::Exists(source.replace_extension(".solution"))) {
        show("before");
        FAIL() << "there is no solution yet";
    }
    if (shows("before"))
        SaveScreenshot("level_" + stem + "_before");
    const Playthrough run = Play(source);
    // Hidden so that the victory screen does not cover the picture of the finished level.
    Game::GameCanvasVC().VictoryScreenVC->Hide();
    show("after");
    std::fputs(((shows("diary") ? run.Diary : "") + run.Figures).c_str(), stdout);
    EXPECT_TRUE(run.Faults.empty()) << run.Faults;
}

}
}
