// The guide of speech bubbles, which no level starts by itself.
#include "interface/tutorial/hints/MessageBoxVC.h"
#include "interface/tutorial/hints/TutorialVC.h"
#include "scene/persistence/PersistentData.h"
#include "support/Player.h"
#include "support/app/RunningLevelTest.h"

namespace Branwick {
namespace {

using Player::Click, Player::Sees;

class HintsTest : public RunningLevelTest {
protected:
    static void Start(Routine (TutorialVC::*routine)()) {
        TutorialVC& hints = *Scenes::Find<TutorialVC>();
        hints.StartRoutine((hints.*routine)());
    }
    static void Read(int hint, const TextArguments& arguments = {}) {
        const std::string text = Localized::Localize(fmt::format("Tutorial{}", hint), arguments);
        if (!StepUntil([&] { return Sees("MessageBox") && Player::TextOf("MessageBox/Message") == text; }, 3000))
            throw std::runtime_error(fmt::format("Hint {} never came", hint));
        Step();
    }
    static void Dismiss(int hint, const TextArguments& arguments = {}) {
        Read(hint, arguments);
        Click("MessageBox/Close");
    }
};

TEST_F(HintsTest, TheSequenceFollowsThePlayerToItsEnd) {
    Play(R"(funds 90000
place station 15,16 face:E as:village stock:2
place lumber_camp 30,29 as:camp stock:1 time:900
place sawmill 34,18 face:N unbuilt:1000
place city_1 24,9 wants:Boards*4
track village 23,17 camp
track 20,17 21,17 23,15)");
    Start(&TutorialVC::ShowTutorial);
    Read(0);
    EXPECT_TRUE(Sees("Panel4/Skip"));
    Dismiss(0);
    Read(1, {"R"});
    EXPECT_TRUE(Sees("MessageBox/Panel1"));
    EXPECT_FALSE(Sees("MessageBox/Skip"));
    SaveScreenshot("hint");
    Click("Modes/Rails");
    Read(2);
    Player::Drag({ScreenPointOf({26, 20}), ScreenPointOf({29, 20})});
    Dismiss(3);
    Click("CancelTrack");
    Dismiss(4);
    Dismiss(5, {"E"});
    for (const int hint : {6, 7, 8, 9, 10})
        Dismiss(hint);

    StepSeconds(2);
    EXPECT_FALSE(MessageBoxVC::IsVisible());
    Click("Modes/Junctions");
    Click("DispatchButton");
    Dismiss(11);
    Read(12);
    Click("BuildButton");
    Dismiss(13);
    Read(14, {"R"});
    Click("Modes/Rails");
    Dismiss(15);
    Dismiss(16, {"Space"});
    Click("Modes/Junctions");
    Read(17);
    ASSERT_TRUE(StepUntil([] { return !Sees("TrainMarker"); }, 3000));
    Player::ClickAt(ScreenPointOf({21, 17}));
    for (const int hint : {18, 19, 20, 21, 22})
        Dismiss(hint);
    EXPECT_FALSE(StepUntil(MessageBoxVC::IsVisible, 200));
}

TEST_F(HintsTest, SkippingEndsTheSequenceButNotTheFeatureHints) {
    Play("epochs 1 2\nfunds 90000");
    Start(&TutorialVC::ShowTutorial);
    Read(0);
    Start(&TutorialVC::BuildBridgeTutorial);
    StepSeconds(2);
    EXPECT_EQ(PersistentData::GetInt("Tutorial:BuildBridge", 0), 0);
    Click("MessageBox/Skip");

    Read(26, {"B"});
    EXPECT_EQ(PersistentData::GetInt("Tutorial:BuildBridge", 0), 1);
    Click("Modes/Bridge");
    Dismiss(27);

    Start(&TutorialVC::UpgradeTrainTutorial);
    Read(25);
    Click("Upgrade");
    EXPECT_FALSE(MessageBoxVC::IsVisible());

    Start(&TutorialVC::ElectricityTutorial);
    Dismiss(30);
    Dismiss(31);
    EXPECT_FALSE(StepUntil(MessageBoxVC::IsVisible, 200));
}

TEST_F(HintsTest, AColourHintIsNotedOnlyOnceItIsClosed) {
    Play("colours 30 0,1\nplace colour_station_a 16,16 face:E\nplace colour_station_b 30,26");
    TutorialVC& hints = *Scenes::Find<TutorialVC>();
    hints.StartRoutine(hints.ColorTrainsTutorial(0));
    Read(37);
    EXPECT_EQ(PersistentData::GetInt("Tutorial:ColorTrains0", 0), 0);
    Click("MessageBox/Close");
    EXPECT_EQ(PersistentData::GetInt("Tutorial:ColorTrains0", 0), 1);
}

}
}
