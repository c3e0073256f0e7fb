/*
 * Follows trains along the track and checks how they are made up, how cars leave the station, and
 * how speed, switches, bridges, tunnels and reversals move them. Most tests build a line, start
 * the level, send a train out and play to a chosen moment, then compare positions and cells with
 * worked values. Car length and speed recur in these: a car takes up 0.8 of a cell and a train
 * runs two cells a second. The last test leaves trains aside and compares the curves kept for one
 * with curves computed afresh.
 */
#include "game_state/GameCaches.h"
#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/ControlTrainAction.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "simulation/trains/TrainCurves.h"
#include "simulation/trains/TrainStory.h"

namespace Branwick {
namespace {

using enum ResourceType;
using TrainMotion = TrainStory;

// The level moves in steps, so a train is seen a little past the awaited spot. At speed 2, this
// margin is 15 milliseconds of travel.
constexpr float Tolerance = 0.03f;

TEST_F(TrainMotion, MakeUpFollowsTheEngineTheCargoAndTheStation) {
    const std::string express = PlaceStation("KingsCross", {5, 14}, Direction::E);
    const std::string mountain = PlaceStation("Ushuaia", {5, 18}, Direction::E);
    const std::string longHaul = PlaceStation("LongNonControllableTrain", {5, 22}, Direction::E);
    Start();

    const struct {
        // An empty DepotEngine marks a row for a special train, whose engine is chosen by the
        // dispatch. Otherwise the engine is given to train 0 beforehand.
        std::string Station, DepotEngine;
        ResourceType Cargo;
        std::string Engine, FirstCar, LastCar;
        // The two differ for Engine3: its first car is a tender, which carries nothing to be paid
        // for, so five cars give four rewards.
        int Cars, Rewarded;
    } cases[] = {
        {mine, "Engine1", Coal, "Engine1", "Vagon", "Vagon", 2, 2},
        {mine, "Engine2", Workers, "Engine2", "Coach1", "Coach1", 3, 3},
        {mine, "Engine3", Workers, "Engine3", "Tender", "Coach2", 5, 4},
        {mine, "", Coal, "Engine2", "Vagon", "Vagon", 3, 3},
        {express, "", Coal, "ExpressEngine", "ExpressVagon", "ExpressVagon", 7, 7},
        {mountain, "", Coal, "MountainEngine", "Coach1", "Coach1", 5, 5},
        {longHaul, "", Coal, "LongEngine", "Vagon", "Vagon", 20, 20},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Engine);
        const bool special = expected.DepotEngine.empty();
        if (!special)
            Train(0).Engine.PrefabId.SetV(expected.DepotEngine);
        SendOut(expected.Station, expected.Cargo, TrainsUpdater::FullLoad,
                special ? TrainsUpdater::NewSpecialTrain : 0);

        // A new special train is found as the last key, which relies on new trains being added at
        // the end.
        const TrainModel& train = Train(special ? Model().TrainsModel.Trains.Keys().back() : 0);
        EXPECT_EQ(train.IsSpecial.V(), special);
        EXPECT_EQ(train.Engine.PrefabId.V(), expected.Engine);
        // Has to stop the test on a mismatch, because the checks below index the first and the
        // last car.
        ASSERT_EQ(train.Vagons.Count(), expected.Cars);
        EXPECT_EQ(train.Vagons[0].PrefabId.V(), expected.FirstCar);
        EXPECT_EQ(train.Vagons[expected.Cars - 1].PrefabId.V(), expected.LastCar);
        EXPECT_EQ(train.RewardedVagonsCount.V(), expected.Rewarded);
    }
}

TEST_F(TrainMotion, CarsComeOutOneByOneAndFollowEndToEnd) {
    BuildLineTo("Smelter");
    Start();
    SendOut(mine, IronOre, 2);
    const TrainModel& train = Train(0);

    ASSERT_TRUE(PlayUntil([&] { return train.Vagons[0].IsDispatched.V(); }));
    // The first car appears when the engine has moved one car length away from the exit.
    EXPECT_NEAR(train.Engine.CellDistance.V(), 0.8f, Tolerance);
    EXPECT_FALSE(train.Vagons[1].IsDispatched.V());
    // The station stays blocked while cars are still to come out, so no other train can start into
    // this one.
    EXPECT_TRUE(Production(mine).Blocked.V());

    ASSERT_TRUE(PlayUntil([&] { return train.Engine.Cell.V().X == 12; }));
    EXPECT_EQ(train.Speed.V(), 2);
    // Two cars of 0.8 put the second one 1.6 behind the engine.
    EXPECT_NEAR(PositionOf(train.Vagons[1]).x, PositionOf(train.Engine).x - 1.6f, Tolerance);
    // The cells are listed from the engine backwards. With the engine in column 12, the train
    // reaches back into column 10.
    EXPECT_EQ(Model().RailsModel.BlockedCells.Value(),
              (std::vector{CellIndex({12, Line}), CellIndex({11, Line}), CellIndex({10, Line})}));
    EXPECT_EQ(train.PassedInDirections.Count(), 3);
    EXPECT_FALSE(Production(mine).Blocked.V());
}

TEST_F(TrainMotion, PauseGameSpeedAndFogScaleTheDistance) {
    BuildLineTo("Smelter");
    Start();
    SendOut(mine, IronOre, 1);
    // Gives the train time to reach its full speed before distances are measured.
    Play(2);
    const auto distanceInASecond = [&] {
        const float before = PositionOf(Train(0).Engine).x;
        Play(1);
        return PositionOf(Train(0).Engine).x - before;
    };

    Send(ChangeGameStatusAction{.IsPaused = true});
    // A paused game must not move the train at all, so no tolerance is allowed.
    EXPECT_EQ(distanceInASecond(), 0);
    Send(ChangeGameStatusAction{.IsPaused = false, .Speed = 2});
    EXPECT_NEAR(distanceInASecond(), 4, Tolerance);
    // Slows the whole row, so it does not matter where the train is by now. The game speed is
    // still 2, and the 4 cells a second fall to 1.2, which is a factor of 0.3.
    for (int x = 0; x < DefaultSize; ++x)
        TrainsUpdater::SlowedCells.emplace_back(x, Line);
    EXPECT_NEAR(distanceInASecond(), 1.2f, Tolerance);
}

TEST_F(TrainMotion, ASwitchSteersFromTheTrunkAndIsPassedFromEitherBranch) {
    BuildLineTo("Smelter");
    PlaceStation("Market", {24, 14}, Direction::W);
    LayTrack({{9, Line}, {10, Line}, {14, 14}, {24, 14}});
    Start();
    const auto select = [&](Direction branch) {
        // The trunk lies to the west. A switch setting joins it to one of the two branches.
        RailsModelUtils::SetArrowDirection(Model().TerrainModel, Model().RailsModel, {10, Line}, Direction::W | branch);
    };

    select(Direction::NE);
    SendOut(mine, IronOre, 2);
    ASSERT_TRUE(PlayUntilSettled());
    // Row 14 belongs to the upper branch, so the train did follow the switch.
    EXPECT_EQ(Train(0).Engine.Cell.V().Y, 14);

    // Set against the returning train, which now enters from the branch that is not selected and
    // must still get through to the trunk.
    select(Direction::E);
    ASSERT_TRUE(PlayUntil([&] { return !IsOnField(); }));
    EXPECT_FALSE(Train(0).IsBroken.V());
    EXPECT_EQ(Train(0).Engine.Cell.V(), Vector2I(3, Line));
    EXPECT_EQ(Host().Stats["VisitedStations"], 2);
}

TEST_F(TrainMotion, DecksCarryATrainPastOneThatStandsAcrossItsWay) {
    const std::string smelter = PlaceStation("Smelter", EastEnd, Direction::W);
    const std::string crossing = PlaceStation("Mine", {10, 6}, Direction::N);
    // This track passes under the bridge in column 10, where train 1 is going to stand in the way.
    LayTrack({{10, 6}, {10, 20}});
    PlaceSpan({8, Line}, {12, Line});
    // The last argument makes this span a tunnel. The one before it is a bridge.
    PlaceSpan({16, Line}, {20, Line}, true);
    LayTrack({WestEnd, {7, Line}});
    LayTrack({{13, Line}, {15, Line}});
    LayTrack({{21, Line}, EastEnd});
    Start();

    SendOut(crossing, IronOre, 2, 1);
    // Row Line is where the bridge crosses over the track of train 1.
    ASSERT_TRUE(PlayUntil([&] { return Train(1).Engine.Cell.V().Y == Line; }));
    Send(ControlTrainAction{ControlTrainActionType::Stop, 1});
    SendOut(mine, IronOre, 2);

    ASSERT_TRUE(PlayUntil([&] { return Train(0).Engine.Cell.V().X == 11; }));
    // With the engine in column 11, the second car is 1.6 behind and also on the bridge, directly
    // past the standing train.
    EXPECT_TRUE(Train(0).Engine.OnBridge.V() && Train(0).Vagons[1].OnBridge.V());
    // Vehicles on a bridge do not block the ground cell below them, or the track beneath would be
    // closed.
    EXPECT_FALSE(Model().RailsModel.BlockedCells.Contains(CellIndex({11, Line})));
    ASSERT_TRUE(PlayUntil([&] { return Train(0).Engine.Cell.V().X == 19; }));
    // The rear car is checked to show that each vehicle changes from bridge to tunnel for itself,
    // not together with the engine.
    EXPECT_TRUE(Train(0).Vagons[1].InTunnel.V() && !Train(0).Vagons[1].OnBridge.V());
    ASSERT_TRUE(PlayUntilSettled());
    EXPECT_EQ(Earned(), 2 * Reward(IronOre));
}

TEST_F(TrainMotion, AReversalPutsTheEngineWhereTheRearmostVehicleOnTheFieldWas) {
    BuildLineTo("Smelter");
    Start();

    // All cars out, one car out, and none.
    for (const auto& [seconds, rearmost] : {std::pair{5.f, 3}, {1.2f, 0}, {0.7f, -1}}) {
        SCOPED_TRACE(seconds);
        SendOut(mine, IronOre, 4);
        Play(seconds);
        const TrainModel& train = Train(0);
        const float front = PositionOf(train.Engine).x;
        // With no car outside, the engine itself is the rearmost vehicle and turns on the spot.
        const float rear = rearmost < 0 ? front : PositionOf(train.Vagons[rearmost]).x;

        Send(ControlTrainAction{ControlTrainActionType::Reverse, 0, true});
        EXPECT_TRUE(IsHeadingWest());
        EXPECT_NEAR(PositionOf(train.Engine).x, rear, Tolerance);
        if (rearmost >= 0) {
            // The train is turned end for end, so the last car takes the place the engine had.
            EXPECT_NEAR(PositionOf(train.Vagons[rearmost]).x, front, Tolerance);
        }
        // Train 0 must be home before the next round can send it out again.
        ASSERT_TRUE(PlayUntil([&] { return !IsOnField(); }));
        EXPECT_FALSE(train.IsBroken.V());
    }
    EXPECT_EQ(Host().Achievements.count("AchievementForgotSomething"), 3u);
}

TEST_F(TrainMotion, ThePassSurvivesATrainRemovedByTheNestedPassOfAReversal) {
    // No track is laid from this siding, so the special train sent from it is wrecked at its exit.
    const std::string siding = PlaceStation("Mine", {5, 20}, Direction::E);
    BuildLineTo("Smelter");
    StartAndDispatch(IronOre, 1);
    Play(3);
    Send(ControlTrainAction{ControlTrainActionType::Stop, 0});
    SendOut(siding, Coal, 1, TrainsUpdater::NewSpecialTrain);
    // Train 2 follows the depot's 0 and 1. The wait ends when it is broken but still listed and
    // train 0 is at rest, so the removal and the reversal both fall into the next step.
    ASSERT_TRUE(PlayUntil([&] { return Train(2).IsBroken.V() && Train(0).Speed.V() == 0; }));

    Send(ControlTrainAction{ControlTrainActionType::StopAndReverse, 0});
    Step();
    EXPECT_TRUE(IsHeadingWest());
    // The wreck is gone and the two depot trains are left, so the pass carried on after its list
    // of trains had changed.
    EXPECT_EQ(Model().TrainsModel.Trains.Count(), 2);
}

// A train keeps the curves under it from pass to pass: more of them than it has room for, and ground that rises under
// them, must still give the curves of the rails as they are.
TEST_F(TrainMotion, TheCurvesATrainKeepsAreThoseOfTheRailsAsTheyAre) {
    LayTrack({WestEnd, EastEnd});
    Start();
    TerrainModel& terrain = Model().TerrainModel;
    TrainCurves& kept = TrainCurves::Of(0);
    const auto expectKept = [&](const char* when) {
        // The first round fills the store and the second asks for the same curves again, when some
        // are kept and others have been pushed out.
        for (int round = 0; round < 2; ++round)
            for (int x = WestEnd.X; x <= EastEnd.X; ++x)
                for (const Direction in : {Direction::W, Direction::E, Direction::None}) {
                    const Vector2I cell{x, Line};
                    const BSpline3 fresh = RailsModelUtils::GetSingleRailsCurve(
                        terrain, Model().RailsModel, cell, in, RailsUtils::Direction_E_W, false, false);
                    const BSpline3 curve = kept.Get(Model(), cell, in, RailsUtils::Direction_E_W, false, false);
                    ASSERT_EQ(curve, fresh) << when << " at " << x << " from " << in;
                    // The length is compared as well as the curve, so one left over from another
                    // curve would show.
                    ASSERT_EQ(curve.Length(), fresh.Length()) << when << " at " << x << " from " << in;
                }
    };
    expectKept("on flat ground");
    const float flatEnd = kept.Get(Model(), {12, Line}, Direction::W, RailsUtils::Direction_E_W, false, false).End().y;

    {
        // The window is open only for the change of terrain and closes before the curves are asked
        // for again.
        const UpdateWindow window(Model());
        const Vector2I vertex{13, Line};
        // Raises a corner of the ground at column 13, where the curve of cell 12 ends.
        terrain.Levels.SetAt(TerrainModelUtils::GetVertexIndex(terrain, vertex.X, vertex.Y), 2);
        // What is cached of the surface has to be dropped after the new height is set, or curves
        // would still follow the flat ground.
        GameCaches::ForgetSurfaceAround(terrain, vertex);
    }
    expectKept("after the ground rose");
    // Equal curves alone could mean that both still follow the old ground. The higher end proves
    // that the rise reached them.
    EXPECT_GT(kept.Get(Model(), {12, Line}, Direction::W, RailsUtils::Direction_E_W, false, false).End().y, flatEnd);
}

}
}
