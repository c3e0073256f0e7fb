// Once these levels have started, nothing but the player's actions touches them.
#include "simulation/trains/TrainStory.h"

#include "game_state/actions/ChangeProducingResourceAction.h"
#include "game_state/actions/ControlTrainAction.h"
#include "game_state/statistics/UserStat.h"

namespace Branwick {
namespace {

using enum ResourceType;

// Adds to TrainStory a wait that tells a homecoming from a wreck, for the stories in which a train
// must survive its trip.
class PlayerStory : public TrainStory {
protected:
    // Waits for the train to leave the field and only then reads IsBroken, because a wrecked train
    // is off the field as well. The result is false both when the wait fails and when the train
    // was lost. A train still in its depot is off the field too, so send it out first.
    [[nodiscard]] bool PlayUntilHome(int trainId = 0) {
        return PlayUntil([&] { return !IsOnField(trainId); }) && !Train(trainId).IsBroken.V();
    }
};

// Both ends of one line are mines, so the train sent from the rival comes straight at the one
// already under way.
TEST_F(PlayerStory, AHeadOnCrashOfBothEnginesRuinsAPoorCompany) {
    const std::string rival = BuildLineTo("Mine");
    // The far mine needs goods of its own before it can be told to dispatch.
    Production(rival).ProducedResources.SetV(2);
    General().Funds.SetV(4749);
    StartAndDispatch(IronOre, 2);
    Send(DispatchTrainAction{rival});

    // The defeat pauses the level, so the pause marks the moment at which the reason can be read.
    ASSERT_TRUE(PlayUntil([&] { return General().IsPaused.V(); }));
    EXPECT_EQ(Host().Stats["TrainsBlownUp"], 2);
    EXPECT_EQ(General().DefeatReason.V(), DefeatReason::Bancrupcy);
}

TEST_F(PlayerStory, AWarehouseHandsOnWhatItWasBrought) {
    const std::string warehouse = BuildLineTo("Warehouse");
    Production(warehouse).ProducingResource.SetV(Coal);
    StartAndDispatch(Coal, 2);
    ASSERT_TRUE(PlayUntilHome());

    // Train 0 is home again, yet the next dispatch takes train 1: the two depot trains take turns.
    Send(DispatchTrainAction{warehouse});
    EXPECT_EQ(Train(1).RewardedVagonsCount.V(), 2);
    EXPECT_EQ(Train(1).ResourceType.V(), Coal);
    // Storing goods in a warehouse pays nothing, and neither does sending them on.
    EXPECT_EQ(Earned(), 0);
}

TEST_F(PlayerStory, ADecompositorSendsOutTheChosenPartOfWhatItWasBrought) {
    const std::string decompositor = BuildLineTo("Decompositor");
    StartAndDispatch(Candy, 1);
    // Waits for the finished parts and not for the train, since these are what the next dispatch
    // draws on.
    ASSERT_TRUE(PlayUntil([&] { return !Production(decompositor).StoredProducedResources.IsEmpty(); }));

    // The choice has to come before the dispatch, which loads whatever is chosen at that moment.
    Send(ChangeProducingResourceAction{decompositor, Paper});
    Send(DispatchTrainAction{decompositor});
    EXPECT_EQ(Train(1).ResourceType.V(), Paper);
    // The one Candy became Paper and Chocolate. With the Paper sent out, just the Chocolate may be
    // left.
    EXPECT_EQ(Production(decompositor).StoredProducedResources.Value(), std::vector{Chocolate});
}

TEST_F(PlayerStory, ACustomsOpensForItsGoodsAndAMountainGoesUpForDynamite) {
    const std::string customs = BuildLineTo("Customs");
    Production(customs).ProducingResource.SetV(Dynamite);
    const std::string market = PlaceStation("Market", {5, 20}, Direction::E);
    Production(market).ProducingResource.SetV(Dynamite);
    const std::string mountain = PlaceStation("ExplodingMountain", {24, 20}, Direction::W);
    // A second line, apart from the first, takes the market's train to the mountain while train 0
    // runs to the customs.
    LayTrack({{5, 20}, {24, 20}});
    StartAndDispatch(Dynamite, 1);
    Send(DispatchTrainAction{market});
    EXPECT_FALSE(Production(customs).IsProducing.V() || Production(mountain).IsProducing.V());

    // Waiting for one train after the other works whichever returns first, because a train that is
    // home stays off the field.
    ASSERT_TRUE(PlayUntilHome(0) && PlayUntilHome(1));
    EXPECT_TRUE(Production(customs).IsProducing.V() && Production(mountain).IsProducing.V());
}

TEST_F(PlayerStory, AHyperloopCarriesGoodsToAnotherLine) {
    BuildLineTo("Hyperloop3");
    // The twin stands at the west end of a separate line, so the smelter can be reached only
    // through the hyperloop.
    PlaceStation("Hyperloop3", {5, 20}, Direction::E);
    PlaceStation("Smelter", {24, 20}, Direction::W);
    LayTrack({{5, 20}, {24, 20}});
    StartAndDispatch(IronOre, 2);

    ASSERT_TRUE(PlayUntilHome());
    EXPECT_EQ(Earned(), 2 * Reward(IronOre));
}

TEST_F(PlayerStory, EachSpecialTrainLeavesByTheClockAndEndsAtItsOwnTerminus) {
    int row = Line;
    for (const auto& [from, to] : {std::pair{"KingsCross", "Hogwarts"},
                                   {"Ushuaia", "Ushuaia"},
                                   {"LongNonControllableTrain", "LongNonControllableTrain"}}) {
        // Each pair gets a row of its own, five further on, so the three special trains never
        // meet.
        row += 5;
        Templates.ProductionObjectParameters[from].TimeBasedProduction = true;
        const std::string source = PlaceStation(from, {5, row}, Direction::E);
        const std::string terminus = PlaceStation(to, {24, row}, Direction::W);
        Production(source).StoreSize.SetV(0);
        Production(source).TimeToProduce.SetV(30);
        Production(terminus).TimeToProduce.SetV(0);
        LayTrack({{5, row}, {24, row}});
    }
    Start();

    // An interval of 30 fits into 55 once but not twice, so each source sends one train and that
    // train still has time to cross.
    Play(55);
    EXPECT_EQ(Host().Stats["TrainsTransported"], 3);
    // Special trains are removed at their terminus, which leaves the two trains of the depot.
    EXPECT_EQ(Model().TrainsModel.Trains.Count(), 2);
    EXPECT_EQ(General().DefeatReason.V(), DefeatReason::None);
}

TEST_F(PlayerStory, OnlyThePlayersOwnStopBreaksTheBanOnStopping) {
    BuildLineTo("Smelter");
    General().ChallengeA.Type.SetV(ChallengeType::DoNotStopTrains);
    StartAndDispatch(IronOre, 1);

    // The stop that is not the player's must come first: the second round still needs an unbroken
    // challenge to start from.
    for (const bool byUser : {false, true}) {
        Send(ControlTrainAction{ControlTrainActionType::Resume, 0, byUser});
        Play(2);
        Send(ControlTrainAction{ControlTrainActionType::Stop, 0, byUser});
        // The order to stop does not break the challenge by itself. That happens once the train
        // has come to rest, within the next two seconds.
        EXPECT_TRUE(General().ChallengeA.Achieved.V()) << "it is still rolling";
        Play(2);
        EXPECT_EQ(General().ChallengeA.Achieved.V(), !byUser);
    }
}

TEST_F(PlayerStory, WorkersFromTwoTownsMakeCommonCauseAndMovingHouseIsNoticed) {
    AddProductionTemplate(Templates, "Pit", {.RequiredResources = {Workers}, .ProducingResource = Coal});
    BuildLineTo("Pit");
    const std::string town = PlaceStation("Station", {8, 16}, Direction::S);
    // This branch joins the line at column 12, so workers from the town end at the same pit as
    // those sent first.
    LayTrack({{8, 16}, {8, 14}, {12, Line}, {14, Line}});
    const std::string leavers = PlaceStation("Station", {5, 24}, Direction::E);
    PlaceStation("Station", {24, 24}, Direction::W);
    LayTrack({{5, 24}, {24, 24}});
    PlaceCity({28, 1}, {{Tools, 1}});  // with no quest open, the first arrival at a town would win the level
    StartAndDispatch(Workers, 1);
    ASSERT_TRUE(PlayUntilHome());
    // Workers from a single place earn no achievement yet.
    EXPECT_TRUE(Host().Achievements.empty());

    Send(DispatchTrainAction{town});
    Send(DispatchTrainAction{leavers});
    ASSERT_TRUE(PlayUntilHome(0) && PlayUntilHome(1));
    // Comparing the whole multiset also shows that each achievement came exactly once and that no
    // other came with them.
    EXPECT_EQ(Host().Achievements, (std::multiset<std::string>{"AchievementCommonCause", "AchievementRelocation"}));
}

TEST_F(PlayerStory, ATunnelRemembersTheWaysItWasPassed) {
    PlaceStation("Market", EastEnd, Direction::W);
    PlaceSpan({12, Line}, {16, Line}, true);
    LayTrack({WestEnd, {11, Line}});
    LayTrack({{17, Line}, EastEnd});
    StartAndDispatch(Coal, 1);
    // A reference, so that both checks below read the live record of a cell in the middle of the
    // tunnel.
    const DirectionMask& passed = UserStat::TunnelDirections[CellIndex({14, Line})];

    ASSERT_TRUE(PlayUntilSettled());
    // Going out, the train came in from the west. The way back adds the east and must keep the
    // first entry.
    EXPECT_EQ(passed, DirectionMask(Direction::W));
    ASSERT_TRUE(PlayUntilHome());
    EXPECT_EQ(passed, Direction::W | Direction::E);
}

}
}
