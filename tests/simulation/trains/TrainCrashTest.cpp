/*
 * Brings trains to grief, or nearly so, and checks what is left: broken trains, craters, missing
 * rails, costs and achievements. The fixture counts craters, waits for the next explosion and sets
 * up a near miss that two tests share. Most tests lay track, start the level, send trains out and
 * play until the explosion before reading the model and the host's counters. The last test needs
 * no level: it compares the contact search with a plain search over all pairs.
 */
#include "simulation/trains/TrainStory.h"

#include "game_state/actions/ControlTrainAction.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "platform/core/Random.h"
#include "simulation/trains/TrainCollisions.h"

#include <set>

namespace Branwick {
namespace {

using enum ResourceType;

class TrainCrash : public TrainStory {
protected:
    int Craters() {
        return int(
            std::ranges::count_if(Model().LevelObjectsModel.Objects.Values(),
                                  [](const LevelObjectModel& object) { return object.PrefabId.V() == "Crater"; }));
    }
    // Compares with the count at the time of the call, so it can be used again for a later
    // explosion in the same level.
    bool PlayUntilExplosion() {
        const int before = Host().Explosions;
        return PlayUntil([&] { return Host().Explosions > before; });
    }

    // Train 1 stands on a crossing of the line, and train 0 is just past it, still within a near miss.
    [[nodiscard]] bool PassCloseByAStandingTrain() {
        BuildLineTo("Smelter");
        const std::string crossing = PlaceStation("Mine", {14, 6}, Direction::N);
        LayTrack({{14, 6}, {14, 20}});
        Start();
        SendOut(crossing, IronOre, 1, 1);
        if (!PlayUntil([&] { return Train(1).Engine.Cell.V().Y == Line; }))
            return false;
        // The train is frozen by hand, because a train ordered to stop would roll on and leave the
        // crossing.
        Train(1).Engine.CellDistance.SetV(0);
        Train(1).Speed.SetV(0);
        Train(1).IsStopped.SetV(true);

        SendOut(mine, IronOre, 1);
        // Column 15 is one cell beyond the crossing in column 14. The result is false if the train
        // never gets there.
        return PlayUntil([&] { return Train(0).Engine.Cell.V().X == 15; });
    }
};

TEST_F(TrainCrash, TwoTrainsHeadOnLeaveOneCrater) {
    const std::string smelter = BuildLineTo("Smelter");
    General().ChallengeA.Type.SetV(ChallengeType::BlowUpXTrains);
    General().ChallengeB.Type.SetV(ChallengeType::DoNotDestroyRails);
    Start();
    SendOut(mine, IronOre, 2, 0);
    SendOut(smelter, SteelSlabs, 2, 1);
    ASSERT_TRUE(PlayUntilExplosion());
    // Another second of play shows that the wreck does not explode again.
    Play(1);

    for (const int id : {0, 1})
        EXPECT_TRUE(Train(id).IsBroken.V() && !IsOnField(id));
    // Looks beyond the damage on both sides: rails must be gone in columns 13 to 15 and whole in
    // the others, such as 12 and 16.
    for (int x = 11; x <= 18; ++x)
        EXPECT_EQ(RailsAt({x, Line}).IsEmpty(), x >= 13 && x <= 15) << x;
    EXPECT_EQ(Craters(), 3);
    EXPECT_EQ(Host().Explosions, 1);
    // Progress counts trains, so one collision adds two.
    EXPECT_EQ(General().ChallengeA.Progress.V(), 2);
    EXPECT_FALSE(General().ChallengeB.Achieved.V());
    EXPECT_EQ(Earned(), 0);
    EXPECT_TRUE(Host().Achievements.empty());
}

TEST_F(TrainCrash, ARearEndCollisionOnABridgeSparesTheTrack) {
    PlaceSpan({8, Line}, {20, Line});
    LayTrack({WestEnd, {7, Line}});
    // A track passes beneath the bridge in column 13, close to where the trains collide.
    LayTrack({{13, 6}, {13, 14}});
    Start();
    SendOut(mine, IronOre, 2, 0);
    // Train 0 is stopped on the bridge so that train 1, sent the same way, runs into it from
    // behind.
    ASSERT_TRUE(PlayUntil([&] { return Train(0).Engine.Cell.V().X == 14; }));
    Send(ControlTrainAction{ControlTrainActionType::Stop, 0});
    SendOut(mine, IronOre, 2, 1);

    ASSERT_TRUE(PlayUntilExplosion());
    EXPECT_EQ(Host().Stats["TrainsBlownUp"], 2);
    EXPECT_EQ(Craters(), 0);
    EXPECT_TRUE(Host().Achievements.contains("AchievementGetOutMyWay"));
}

TEST_F(TrainCrash, ATrainLongerThanItsLoopBitesItsOwnTail) {
    LayTrack({WestEnd, {10, Line}, {11, 11}, {11, 12}, {10, 13}, {9, 13}, {8, 12}, {8, 11}});
    // Closes the loop. It has eight cells and is less than ten cells long even with its diagonals,
    // while fourteen cars of 0.8 take up more than eleven.
    LayTrack({{8, 12}, {8, 11}, {9, Line}, {10, Line}});
    Start();
    SendOut(mine, IronOre, 14);
    ASSERT_TRUE(PlayUntilExplosion());
    EXPECT_EQ(Host().Stats["TrainsBlownUp"], 1);
    EXPECT_TRUE(Host().Achievements.contains("AchievementOuroboros"));
}

TEST_F(TrainCrash, ANearMissCountsOnceTheTrainsHaveParted) {
    ASSERT_TRUE(PassCloseByAStandingTrain());
    // While the trains are still close a collision remains possible, so nothing may be counted
    // yet.
    EXPECT_TRUE(Host().Achievements.empty());
    ASSERT_TRUE(PlayUntilSettled());
    EXPECT_EQ(Host().Achievements.count("AchievementCloseCall"), 1u);
    EXPECT_EQ(Host().Explosions, 0);
}

TEST_F(TrainCrash, ANearMissThatALevelEndsInCountsNothingInTheNext) {
    ASSERT_TRUE(PassCloseByAStandingTrain());

    // The next level's depot holds trains of the same ids, none of them near another.
    Start();
    Play(1);
    EXPECT_TRUE(Host().Achievements.empty());
}

TEST_F(TrainCrash, RunningOffTheMapOrLeavingAStationWithoutTrackIsAWreck) {
    // The track runs to the last column of the map, so the train leaves the map with rails under
    // it to the end.
    LayTrack({WestEnd, {DefaultSize - 1, Line}});
    Start();
    Model().ColorTrainsModel.TrainsScheduled.SetV(2);
    SendOut(mine, ColorC, 1);
    ASSERT_TRUE(PlayUntilExplosion());
    EXPECT_EQ(Craters(), 2);
    // A lost coloured train is taken off the schedule again, from 2 to 1.
    EXPECT_EQ(Model().ColorTrainsModel.TrainsScheduled.V(), 1);
    // An engine beyond the edge stands on no cell, and -1 must not be listed as a blocked one.
    EXPECT_FALSE(Model().RailsModel.BlockedCells.Contains(-1));

    // Removes the rail at the mine's exit, so a single step is enough to wreck the next train.
    Model().RailsModel.Rails.SetAt(CellIndex({3, Line}), {});
    SendOut(mine, Coal, 1, 1);
    Step();
    EXPECT_TRUE(Train(1).IsBroken.V());
}

// Where a depot train last stood says nothing about its next run: a station without track at its exit does not count
// as the station the train came home to.
TEST_F(TrainCrash, ATrainSentOutOntoNoTrackIsWreckedThereWhereverItCameHomeLast) {
    const std::string smelter = BuildLineTo("Smelter");
    const std::string stranded = PlaceStation("Mine", {5, 20}, Direction::E);
    Start();
    SendOut(mine, IronOre, 1);
    ASSERT_TRUE(PlayUntil([&] { return !IsOnField(); }));
    const int earned = Earned();
    const std::vector<ResourceType> stored = Production(smelter).StoredResources.Value();
    // An empty store would make the comparison at the end meaningless.
    ASSERT_FALSE(stored.empty());

    const auto exit = ProductionModelUtils::GetDispatchPosition(Model(), Controller(), stranded);
    ASSERT_TRUE(exit);
    Model().RailsModel.Rails.SetAt(CellIndex(exit->Cell), {});
    SendOut(stranded, IronOre, 1);
    Step();
    EXPECT_TRUE(Train(0).IsBroken.V());
    EXPECT_EQ(Host().Explosions, 1);
    // Unchanged earnings and stock show that the wreck was not taken for another arrival at the
    // smelter.
    EXPECT_EQ(Earned(), earned);
    EXPECT_EQ(Production(smelter).StoredResources.Value(), stored);
}

TEST_F(TrainCrash, ASpecialTrainIsPaidForAndGone) {
    Start();
    // The long train has to be last: its loss ends the level, and each round begins by checking
    // that there is no defeat yet.
    const std::pair<const char*, int> losses[] = {
        {"Engine2", 5 * Reward(Coal)}, {"MountainEngine", 10000}, {"LongEngine", 5 * Reward(Coal)}};
    for (const auto& [engine, loss] : losses) {
        EXPECT_EQ(General().DefeatReason.V(), DefeatReason::None);
        const int before = Money();
        TrainsUpdater::DispatchTrain(Model(), Controller(), mine, TrainsUpdater::NewSpecialTrain, Coal, 5, 10, engine);
        ASSERT_TRUE(PlayUntilExplosion());
        EXPECT_EQ(before - Money(), loss) << engine;
        // One more step lets the consequences of the wreck take effect before the next round looks
        // at them.
        Step();
    }
    EXPECT_EQ(General().DefeatReason.V(), DefeatReason::LongTrainCrashed);
    // The two depot trains and the long one, which is still listed after the defeat. The other two
    // special trains have been removed.
    EXPECT_EQ(Model().TrainsModel.Trains.Count(), 3);
}

TEST(TrainContacts, AreThoseOfAllPairsInTheSameOrder) {
    using namespace TrainCollisions;
    // A fixed seed keeps the boxes the same in each run.
    RandomSource random(7);
    std::vector<CollisionBox> boxes;
    for (int i = 0; i < 600; ++i) {
        // Even and odd boxes form two crowds 128 apart, so the search has to handle both dense
        // groups and wide empty space.
        const Vec3 middle(random.Range(-6.f, 6.f) + float(128 * (i % 2)), random.Range(0.f, 0.3f),
                          random.Range(-6.f, 6.f));
        const Vec3 reach(random.Range(-1.f, 1.f), 0, random.Range(-1.f, 1.f));
        // Six boxes make a train, which gives 100 trains. A box has three centres: its middle and
        // two points the same distance to either side.
        boxes.push_back({i / 6, i % 6, {middle, middle + reach, middle - reach}});
    }

    std::set<Contact> expected;
    for (int l = 0; l < std::ssize(boxes); ++l) {
        for (int m = l + 1; m < std::ssize(boxes); ++m) {
            const bool sameTrain = boxes[l].TrainId == boxes[m].TrainId;
            // One counter runs through the nine pairs of centres: 5, for example, is centre 1 of
            // the first box and centre 2 of the second. Neighbours within a train are left out, as
            // they are coupled and touch all the time.
            for (int pair = 0; pair < 9 && !(sameTrain && m == l + 1); ++pair) {
                const Vec3 gap = boxes[l].Centers[pair / 3] - boxes[m].Centers[pair % 3];
                // Vehicles of one train count only when they collide, those of different trains
                // also when they merely come close. The flag stored last tells the two apart.
                if (glm::dot(gap, gap) < (sameTrain ? SqrCollisionDistance : SqrCloseCallDistance))
                    expected.insert({l, pair / 3, m, glm::dot(gap, gap) < SqrCollisionDistance});
            }
        }
    }
    // Guards against a scene so sparse that the comparison would prove little.
    ASSERT_GT(expected.size(), 1000u);
    // Compares element by element, so the order of the contacts must match that of the set and no
    // contact may be listed twice.
    EXPECT_TRUE(std::ranges::equal(FindContacts(boxes), expected));
}

}
}
