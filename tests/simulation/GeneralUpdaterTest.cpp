/*
 * Plays short levels and checks what passing frames do to the level clock, the recorded speed and
 * the defeat reason. A test prepares the model, starts the level, changes it through actions or
 * directly, and then advances frames before it reads the outcome.
 */
#include "game_state/actions/ChangeFundsAction.h"
#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/statistics/UserStat.h"
#include "support/simulation/StoryTest.h"

namespace Branwick {
namespace {

using GeneralUpdaterTest = StoryTest;

// Three seconds are played but the clock ends at 2: one second at speed 2, and nothing for the
// paused second or the one after the victory.
TEST_F(GeneralUpdaterTest, TheClockFollowsTheSpeedAndStopsForPauseAndVictory) {
    Start();
    Send(ChangeGameStatusAction{.Speed = 2});
    Play(1);
    Send(ChangeGameStatusAction{.IsPaused = true});
    Play(1);
    Send(ChangeGameStatusAction{.IsPaused = false});
    General().Won.SetV(true);
    Play(1);
    EXPECT_NEAR(General().LevelTime(), 2, 1e-3);
}

TEST_F(GeneralUpdaterTest, TheSpeedIsRecordedAfterFiveSecondsAndVoidedByAChange) {
    Start();
    Play(4.9f);
    EXPECT_EQ(UserStat::LevelSpeed, -1);
    Send(ChangeGameStatusAction{.Speed = 4});
    Play(1);
    EXPECT_EQ(UserStat::LevelSpeed, 4);

    // The second pass returns to the recorded speed of 4 and still gives 0, so going back does not
    // restore the record.
    for (const float speed : {1.f, 4.f}) {
        Send(ChangeGameStatusAction{.Speed = speed});
        Step();
        EXPECT_EQ(UserStat::LevelSpeed, 0);
    }
}

TEST_F(GeneralUpdaterTest, LosingTheLastEngineWithoutMoneyForItsRepairIsBankruptcy) {
    const std::string mine = PlaceStation("Mine", {5, 10}, Direction::E);
    Production(mine).ProducedResources.SetV(10);
    Model().TrainsModel.InitialTrainCount.SetV(2);
    General().Funds.SetV(0);
    Start();

    // The track ends right outside the mine.
    Send(DispatchTrainAction{mine});
    ASSERT_TRUE(PlayUntil([&] { return Train(0).IsBroken.V(); }));
    Play(1);
    EXPECT_EQ(General().DefeatReason.V(), DefeatReason::None) << "one engine still works";

    // With exactly 4750 the level goes on although both engines are broken; with 4749 it is lost.
    Send(ChangeFundsAction{4750});
    Train(1).IsBroken.SetV(true);
    Play(1);
    EXPECT_EQ(General().DefeatReason.V(), DefeatReason::None) << "the money just pays for a repair";

    Send(ChangeFundsAction{-1});
    Step();
    EXPECT_EQ(General().DefeatReason.V(), DefeatReason::Bancrupcy);
    EXPECT_TRUE(General().IsPaused.V());
}

TEST_F(GeneralUpdaterTest, ALevelWithoutTrainsIsBankruptAtOnceUnlessAlreadyLost) {
    Model().TrainsModel.InitialTrainCount.SetV(0);
    Start();
    Step();
    EXPECT_EQ(General().DefeatReason.V(), DefeatReason::Bancrupcy);

    General().DefeatReason.SetV(DefeatReason::LongTrainCrashed);
    // The bankruptcy paused the level, so it has to run again before a frame can show that an
    // existing reason is kept.
    Send(ChangeGameStatusAction{.IsPaused = false});
    Step();
    EXPECT_EQ(General().DefeatReason.V(), DefeatReason::LongTrainCrashed);
}

}
}
