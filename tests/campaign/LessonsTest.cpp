// The short tutorials of the later levels, each on its own level. The first two are played in play/TutorialTest.cpp.
#include "game_state/model/BWModel.h"
#include "interface/markers/ProductionVC.h"
#include "interface/tutorial/TutorialController.h"
#include "localisation/Locale.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "scene/camera/CameraVC.h"
#include "scene/level/Game.h"
#include "scene/objects/LevelObjectReplica.h"
#include "support/Player.h"
#include "support/app/CampaignLevels.h"
#include "support/app/GameTest.h"

namespace Branwick {
namespace {

/// A text, and the widget or else the cell that the player clicks on reading it.
struct Answer {
    std::string Key;
    // Stands for answers that give just a text, such as {"Tutor2_1"}.
    std::string Widget = "Tutorial/Next";
    // Used when Widget is empty, as in {"Tutor5_2", "", {25, 21}}.
    Vector2I Cell{};
};

// Source is both the level to open and the name of the test, so a level can be listed once.
struct Lesson {
    std::string Source;
    std::vector<Answer> Answers;
};

// The answers stand in the order in which the tutorial shows its texts, since the test waits for
// one before it goes on to the next.
const std::vector<Lesson> Lessons{
    {"two_engines", {{"Tutor2_1"}}},
    {"heavy_load", {{"Tutor3_1"}}},
    {"across_the_river", {{"Tutor5_1", "Modes/Bridge"}, {"Tutor5_2", "", {25, 21}}, {"Tutor5_3", "AcceptTrack"}}},
    {"through_the_mountain",
     {{"Tutor10_1", "Modes/Tunnel"}, {"Tutor10_2", "", {25, 22}}, {"Tutor10_3", "AcceptTrack"}}},
    {"first_light", {{"Tutor21_1"}, {"Tutor21_2"}, {"Tutor21_3"}}},
    {"lightning_field", {{"Tutor25_1"}, {"Tutor25_2"}}},
    {"the_great_dam", {{"Tutor27_1"}, {"Tutor27_2"}}},
    {"market_day", {{"Tutor30_1"}}},
    {"the_long_haul", {{"Tutor32_1"}, {"Tutor32_2"}}},
    {"border_crossing", {{"Tutor34_1"}, {"Tutor34_2"}}},
    {"full_shelves", {{"Tutor35_1"}}},
    {"branwick_park", {{"Tutor36_1"}, {"Tutor36_2"}}},
    {"the_vacuum_tube", {{"Tutor44_1"}, {"Tutor44_2"}}},
};

class LessonsTest : public GameTest, public testing::WithParamInterface<Lesson> {
protected:
    /// The productions and cities that the tutorial's panel hides, by their middle or by their marker.
    static std::string CoveredByThePanel() {
        const Rect panel = Player::GetWidget("Tutorial").Get<Widget>().ScreenRect();
        std::string covered;
        // Goes by the building's position projected onto the screen. A production whose marker is
        // hidden as well is named twice, once by its id and once by its marker.
        const auto check = [&](const std::string& id) {
            const Vec3 building = LevelObjectReplica::Find(id)->LevelObject()->Object().Position();
            if (panel.Contains(Vec2(CameraVC::Main().WorldToScreen(building))))
                covered += id + " ";
        };
        for (const auto& [id, production] : Game::Model().LevelObjectsModel.Productions)
            check(id);
        for (const auto& [id, city] : Game::Model().LevelObjectsModel.Cities)
            check(id);
        for (const ProductionVC* marker : ProductionVC::All())
            if (panel.Contains(Player::CentreOf(marker->ProductionIcon().Object())))
                covered += "the marker of " + marker->ProductionId() + " ";
        return covered;
    }

    // Runs the game in frames of 0.1 seconds until the panel is in sight with the text of this
    // key, and gives up after about 900 frames. The time counted is the game's, not the clock's.
    // Until the tutorial moves on, the panel may still hold the text before, which does not match
    // and is waited out.
    static bool ComesTo(const std::string& key) {
        constexpr float FrameSeconds = 0.1f, Patience = 90;
        for (float waited = 0; waited < Patience; waited += FrameSeconds) {
            Runtime::StepFrame(FrameSeconds);
            if (Player::Sees("Tutorial") && Player::TextOf("Tutorial/Message") == Locale::Text(key))
                return true;
        }
        return false;
    }
};

TEST_P(LessonsTest, RunsToItsEnd) {
    OpenLevel(CampaignLevel::Of(GetParam().Source).FromMenu());
    Player::Click("Start");
    for (const Answer& answer : GetParam().Answers) {
        // Without this text the tutorial is not where the answer expects it, so the test stops
        // here instead of clicking on.
        ASSERT_TRUE(ComesTo(answer.Key)) << answer.Key;
        StepSeconds(1);
        EXPECT_EQ(Player::CutLabels(), std::vector<std::string>{}) << answer.Key;
        // Comparing with an empty string makes a failure print what the panel hides.
        EXPECT_EQ(CoveredByThePanel(), "") << answer.Key;
        if (answer.Widget.empty())
            Player::ClickAt(ScreenPointOf(answer.Cell));
        else
            Player::Click(answer.Widget);
    }
    // Fails when the tutorial still waits on a text that the lesson does not list.
    EXPECT_TRUE(Scenes::Find<TutorialController>()->IsCompleted);
    EXPECT_FALSE(Player::Sees("Tutorial"));
}

INSTANTIATE_TEST_SUITE_P(Levels, LessonsTest, testing::ValuesIn(Lessons),
                         [](const auto& lesson) { return lesson.param.Source; });

}
}
