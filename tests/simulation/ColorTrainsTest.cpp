/*
 * Plays small levels with colour stations and checks which colours are handed out, when, and what
 * happens once there is no room left. Colours come at intervals taken from a schedule, keyed by
 * how many have come so far, and wait in the stations' stores. When one finds no place,
 * ForcedProduction names a station that has to send a train. The tests set up the model, start the
 * game, play on for some time and then read the model back.
 */
#include "game_state/actions/AddTrainAction.h"
#include "game_state/actions/BuildProductionAction.h"
#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/SetBuildScheduleAction.h"
#include "game_state/actions/SetNextTrainAction.h"
#include "game_state/actions/SetRewardCoefficientAction.h"
#include "game_state/files/ModelSerializer.h"
#include "platform/core/Random.h"
#include "simulation/color_trains/ColorTrainsUpdater.h"
#include "support/simulation/StoryTest.h"

namespace Branwick {
namespace {

using enum ResourceType;
using Resources = std::vector<ResourceType>;

// Two stations joined by track, and a new colour every two seconds.
class ColorTrainsTest : public StoryTest {
protected:
    // The stations are members with initializers, which run before this body, so both already
    // stand when the track is laid between them.
    ColorTrainsTest() {
        LayTrack({{5, 10}, {20, 10}});
        Colors().Limit.SetV(10);
        Colors().Schedule.SetAt(0, 2);
    }

    ColorTrainsModel& Colors() { return Model().ColorTrainsModel; }
    int Scheduled() { return Colors().TrainsScheduled.V(); }
    bool IsForced() { return !Colors().ForcedProduction.V().empty(); }

    std::string PlaceUnbuilt(const std::string& prefabId, Vector2I cell) {
        const std::string id = Place(prefabId, cell);
        Production(id).Incomplete.SetV(true);
        return id;
    }
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // checks still run.
    void PlayUntilForced() {
        ASSERT_TRUE(PlayUntil([&] { return IsForced(); }));
    }

    const std::string _a = PlaceStation("ColorStationA", {5, 10}, Direction::E);
    const std::string _b = PlaceStation("ColorStationB", {20, 10}, Direction::W);
};

TEST_F(ColorTrainsTest, StationsGetEachOthersColoursAtTheScheduledIntervalsUpToTheLimit) {
    Colors().Limit.SetV(2);
    // The entries are out of order on purpose of the check: the key decides, not the position.
    // After one colour the interval is 4, after two it is 7.
    Colors().Schedule.SetValue({{2, 7}, {0, 1}, {1, 4}, {3, 9}});
    Start();
    Send(ChangeGameStatusAction{.Speed = 2});
    Play(1.9f);
    EXPECT_EQ(Scheduled(), 1);
    EXPECT_EQ(Colors().Interval.V(), 4);

    // At speed 2 the interval of 4 runs out after about two seconds of play, so the second colour
    // falls between 1.9 and 2.1.
    Play(0.2f);
    EXPECT_EQ(Production(_a).StoredResources.Value(), Resources{ColorB});
    EXPECT_EQ(Production(_b).StoredResources.Value(), Resources{ColorA});

    Play(10);
    // The limit of 2 is reached, so ten more seconds bring nothing and the timeout stays at its
    // full 7 instead of counting down.
    EXPECT_EQ(Scheduled(), 2);
    EXPECT_EQ(Colors().Timeout.V(), 7);
}

TEST_F(ColorTrainsTest, AnIdlePlayersTrainIsSentAfterTenSeconds) {
    // Bit 0 stands for ColorA and bit 1 for ColorB, so 0b11 gives the coefficient to trains
    // between these two stations.
    Send(SetRewardCoefficientAction{0b11, 25});
    Start();
    PlayUntilForced();
    // Both are read now because the dispatch clears ForcedProduction and takes the waiting colour
    // out of the store.
    const std::string station = Colors().ForcedProduction.V();
    const ResourceType waiting = Production(station).StoredResources[0];

    Play(9.9f);
    EXPECT_FALSE(Train(0).Engine.IsDispatched.V());
    Play(0.2f);
    EXPECT_TRUE(Train(0).Engine.IsDispatched.V());
    EXPECT_EQ(Train(0).ResourceType.V(), waiting);
    EXPECT_EQ(Train(0).RewardCoefficient.V(), 25);
    EXPECT_EQ(Model().TrainsModel.NextTrain.V(), -1);
    EXPECT_FALSE(IsForced());
    // The sent colour leaves and the one that had no room takes its place: two stored at first and
    // one more make three scheduled.
    EXPECT_EQ(Production(station).StoredResources.Count(), 1);
    EXPECT_EQ(Scheduled(), 3);
}

TEST_F(ColorTrainsTest, AForcedDispatchWaitsForAnEngineThatIsNotWrecked) {
    Start();
    Train(0).IsBroken.SetV(true);
    PlayUntilForced();
    Play(11);
    EXPECT_TRUE(IsForced());

    // The ten seconds are already over, so one step is enough once a sound engine exists. The
    // wreck is chosen as the next train, and must be passed over all the same.
    Send(AddTrainAction{});
    Send(SetNextTrainAction{0});
    Step();
    EXPECT_FALSE(Train(0).Engine.IsDispatched.V());
    EXPECT_TRUE(Train(1).Engine.IsDispatched.V());
}

TEST_F(ColorTrainsTest, APlainProductionOfAColourTakesTheOverflow) {
    // The works never get their oil here, so a colour in their store can only have been handed
    // out. They make ColorA themselves and therefore receive ColorB.
    AddProductionTemplate(Templates, "DyeWorks", {.RequiredResources = {Oil}, .ProducingResource = ColorA});
    const std::string works = Place("DyeWorks", {10, 20});
    Start();
    PlayUntilForced();
    Step();
    EXPECT_FALSE(IsForced());
    EXPECT_EQ(Production(works).StoredResources.Value(), Resources{ColorB});
}

TEST_F(ColorTrainsTest, AForcedStationThatDoesNotExistIsForgotten) {
    Colors().ForcedProduction.SetV("gone");
    // An id that matches no object must not block the schedule, which would leave the count at 0.
    Start();
    Play(2.1f);
    EXPECT_EQ(Scheduled(), 1);
}

TEST_F(ColorTrainsTest, TheBuildScheduleBuildsOneStationOfItsMask) {
    const std::string c = PlaceUnbuilt("ColorStationC", {5, 20});
    const std::string d = PlaceUnbuilt("ColorStationD", {10, 20});
    const std::string e = PlaceUnbuilt("ColorStationE", {15, 20});
    Send(SetBuildScheduleAction{0, {2, 0b1000'1101}});  // A stands already, and there is no H
    Start();
    // Either C or D may be picked, so the test counts how many are still unbuilt instead of naming
    // one. E is not in the mask and has to stay as it is.
    const auto unbuilt = [&] { return Production(c).Incomplete.V() + Production(d).Incomplete.V(); };
    Play(1);
    EXPECT_EQ(unbuilt(), 2);
    Play(3);
    EXPECT_EQ(unbuilt(), 1);
    EXPECT_TRUE(Production(e).Incomplete.V());
}

TEST_F(ColorTrainsTest, OneBuiltStationAloneGetsNoColour) {
    Production(_b).Incomplete.SetV(true);
    Start();
    Play(3);
    EXPECT_EQ(Scheduled(), 0);
    EXPECT_TRUE(Colors().Pool.IsEmpty());

    // The time has run out while there was no partner, so the first colour comes in the very next
    // step.
    Send(BuildProductionAction{_b});
    Step();
    EXPECT_EQ(Scheduled(), 1);
}

TEST_F(ColorTrainsTest, ACoefficientBelongsToAPairInEitherOrder) {
    Send(SetRewardCoefficientAction{0b1000'0001, 30});
    EXPECT_EQ(ColorTrainsUpdater::GetCoefficient(Model(), ColorA, ColorH), 30);
    EXPECT_EQ(ColorTrainsUpdater::GetCoefficient(Model(), ColorH, ColorA), 30);
    // A pair without an entry gets 10. So does a resource that is no colour, even a negative
    // number, which could not be used as a bit position.
    for (const ResourceType other : {ColorB, ResourceType::Money, Candy, ResourceType(-1000)})
        EXPECT_EQ(ColorTrainsUpdater::GetCoefficient(Model(), ColorA, other), 10);
}

// Smoke, sounds and music draw on the shared source in frames that hang on other threads; that must not change which
// colours are handed out, nor when.
TEST_F(ColorTrainsTest, OtherDrawsOnTheSharedSourceChangeNoColour) {
    const auto levelFile = ModelSerializer::Serialize(Model());
    const auto playWith = [&](int otherDraws) {
        Random::Seed(7);
        Start(levelFile);
        Send(ChangeGameStatusAction{.Speed = 4});
        for (int frame = 0; frame < 600; ++frame) {
            // With 1 the remainder is always 0 and nothing is drawn; with 3 the frames draw 0, 1
            // or 2 extra values, with 7 up to 6.
            for (int draw = 0; draw < frame % otherDraws; ++draw)
                Random::Value();
            Play(1 / 60.f);
        }
        // Without enough colours handed out, equal models would prove nothing.
        EXPECT_GE(Scheduled(), 5);
        return ModelSerializer::Serialize(Controller().Model());
    };
    const auto undisturbed = playWith(1);
    EXPECT_TRUE(playWith(3) == undisturbed);
    EXPECT_TRUE(playWith(7) == undisturbed);
}

}
}
