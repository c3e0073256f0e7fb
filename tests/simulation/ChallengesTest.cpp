/*
 * Feeds events straight into ChallengesUpdater and reads back whether the challenges in the
 * general model count as achieved. A table pairs each challenge type with its event and an
 * expected history, which a fixture helper records on a model that all rows share. A second test
 * covers the edges: a zero argument, a negative amount and an unknown event.
 */
#include "simulation/challenges/ChallengesUpdater.h"
#include "support/simulation/StoryTest.h"

namespace Branwick {
namespace {

using enum ChallengeType;
using enum ChallengeEventType;

class ChallengesTest : public StoryTest {
protected:
    // Returns "Y" or "n" for the challenge's state at the start and after each of three events worth 2.
    // Every other event is raised in between, and must not count.
    std::string History(ChallengeType type, ChallengeEventType event) {
        // The rows reuse this one challenge, so Initialize has to clear the progress left by the
        // row before, and it must run after the type and argument are set.
        ChallengeInfoProperty& challenge = General().ChallengeB;
        challenge.Type.SetV(type);
        challenge.Argument.SetV(4);
        ChallengesUpdater::Initialize(Model());

        std::string history;
        for (int round = 0; round < 4; ++round) {
            // The loop ends at TrainReversed, so an event type with a higher number would not be
            // tried here. A single wrongly counted 100 would overshoot the argument of 4 at once.
            for (int other = 0; other <= int(TrainReversed); ++other)
                if (other != int(event))
                    ChallengesUpdater::TriggerEvent(Model(), ChallengeEventType(other), 100);
            // The state is noted before the round's event, so the four letters stand for totals of
            // 0, 2, 4 and 6; the fourth event leaves no trace.
            history += challenge.Achieved.V() ? 'Y' : 'n';
            ChallengesUpdater::TriggerEvent(Model(), event, 2);
        }
        return history;
    }
};

TEST_F(ChallengesTest, EachChallengeAnswersToItsOwnEventOnly) {
    // With an argument of 4, a goal is met from a total of 4 on, a limit still holds at 4 and
    // breaks at 6, and a ban breaks at the first 2.
    constexpr auto Goal = "nnYY", Limit = "YYYn", Ban = "Ynnn";
    const std::tuple<ChallengeType, ChallengeEventType, const char*> cases[] = {
        {BlowUpXTrains, TrainCrashed, Goal},
        {BuildAtLeastXRailTiles, RailsBuilt, Goal},
        {BuildXBridges, BridgeBuilt, Goal},
        {BuildXTunnels, TunnelBuilt, Goal},
        {DeliverAtLeastXTrains, TrainDelivered, Goal},
        {DestroyObjectsAtLeastForXDollars, ObjectDestroyed, Goal},
        {DoNotBuildBridges, BridgeBuilt, Ban},
        {DoNotBuildMoreThanXRailTiles, RailsBuilt, Limit},
        {DoNotBuildTunnels, TunnelBuilt, Ban},
        {DoNotBuyMoreThanXEngines, EngineBought, Limit},
        {DoNotCrashTrains, TrainCrashed, Ban},
        {DoNotDestroyObjectsMoreThanXDollars, ObjectDestroyed, Limit},
        {DoNotDestroyRails, RailsDestroyed, Ban},
        {DoNotPause, Paused, Ban},
        {DoNotStopTrains, TrainStopped, Ban},
        {DoNotUpgradeEngines, EngineUpgraded, Ban},
        {DoWrongDeliverXTimes, WrongDelivery, Goal},
        {EarnAtLeastXDollars, FundsAdded, Goal},
        {NoWrongDelivers, WrongDelivery, Ban},
        {SpentAtLeastXDollars, FundsSpent, Goal},
        {DoNotBuildMoreThanXBridges, BridgeBuilt, Limit},
        {DoNotBuildMoreThanXTunnels, TunnelBuilt, Limit},
        {DoNotReverseTrains, TrainReversed, Ban},
    };
    for (const auto& [type, event, expected] : cases)
        EXPECT_EQ(History(type, event), expected) << EnumName(type);
}

TEST_F(ChallengesTest, AnArgumentOfZeroMeansOneAndOnlyRealFeesCount) {
    General().ChallengeA.Type.SetV(DestroyObjectsAtLeastForXDollars);
    General().ChallengeB.Type.SetV(DoNotDestroyObjectsMoreThanXDollars);
    Start();

    // Were the -5 added up, the 1 that follows would bring the total to -4 and ChallengeA would
    // stay open.
    ChallengesUpdater::TriggerEvent(Model(), ObjectDestroyed, -5);
    EXPECT_FALSE(General().ChallengeA.Achieved.V());
    EXPECT_EQ(General().ChallengeB.Progress.V(), 1);

    // A total of 1 reaches a goal of one, yet is not more than a limit of one, so both are
    // achieved.
    ChallengesUpdater::TriggerEvent(Model(), ObjectDestroyed, 1);
    EXPECT_TRUE(General().ChallengeA.Achieved.V());
    EXPECT_TRUE(General().ChallengeB.Achieved.V());

    EXPECT_THROW(ChallengesUpdater::TriggerEvent(Model(), ChallengeEventType(15), 1), std::out_of_range);
}

}
}
