/*
 * Sends the actions of a player or an editor and checks what they leave in the model, along with
 * the money, challenges, achievements and statistics that follow from them. Most tests place
 * objects and set properties first, call Start, which also normalises the level, and then send
 * their actions. The outcome is mostly read without playing a frame, so it comes from the action
 * or from the start itself. The last tests check the start alone.
 */
#include "game_state/GameCaches.h"
#include "game_state/actions/AddTrainAction.h"
#include "game_state/actions/BridgeBuiltAction.h"
#include "game_state/actions/BuildProductionAction.h"
#include "game_state/actions/ChangeFundsAction.h"
#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/ChangeProducingResourceAction.h"
#include "game_state/actions/DeleteLevelObjectAction.h"
#include "game_state/actions/RepairTrainAction.h"
#include "game_state/actions/ScheduleTrainAction.h"
#include "game_state/actions/SetGeneralSettingsAction.h"
#include "game_state/actions/SetNextTrainAction.h"
#include "game_state/actions/SetRailsAction.h"
#include "game_state/actions/SetRewardCoefficientAction.h"
#include "game_state/actions/UpgradeTrainAction.h"
#include "game_state/rules/RailsUtils.h"
#include "support/simulation/StoryTest.h"

namespace Branwick {

using enum ResourceType;
using Resources = std::vector<ResourceType>;

class PlayActions : public StoryTest {
public:
    // Sets a challenge up as a mere counter, for a level that has not started yet.
    void Count(ChallengeInfoProperty& challenge, ChallengeType type) {
        challenge.Type.SetV(type);
        // No test here comes near this argument, so Progress can be read as a plain running total.
        challenge.Argument.SetV(1'000'000'000);
    }

    TrainsModel& Depot() { return Model().TrainsModel; }
    int ObjectCount() { return Model().LevelObjectsModel.Objects.Count(); }
    // The result is the set of track directions in the cell that are protected from deletion; an
    // empty mask means that there are none.
    DirectionMask UndeletableAt(Vector2I cell) { return Model().RailsModel.Undeletable[CellIndex(cell)]; }
};

TEST_F(PlayActions, MoneyAndPausesReachTheChallengesAndStatistics) {
    Count(General().ChallengeA, ChallengeType::SpentAtLeastXDollars);
    General().ChallengeB.Type.SetV(ChallengeType::DoNotPause);
    Start();

    // The level starts with 10000, so the two changes lead to 9500 and then to 999999, one short
    // of the achievement. The income leaves the progress at 500, because that challenge adds up
    // spending alone.
    Send(ChangeFundsAction{-500});
    Send(ChangeFundsAction{990'499});
    EXPECT_EQ(General().ChallengeA.Progress.V(), 500);
    EXPECT_TRUE(Host().Achievements.empty());
    Send(ChangeFundsAction{1});
    EXPECT_TRUE(Host().Achievements.contains("AchievementLivingItLarge"));

    // A pause with SuppressTriggerEvent stops the game but leaves the challenge intact. The speed
    // change after it says nothing about the pause, so the level must stay paused.
    Send(ChangeGameStatusAction{.IsPaused = true, .SuppressTriggerEvent = true});
    Send(ChangeGameStatusAction{.Speed = 4});
    EXPECT_TRUE(General().IsPaused.V());
    EXPECT_TRUE(General().ChallengeB.Achieved.V());
    // The level is already paused, yet this ordinary pause still fails the challenge, and it keeps
    // the speed of 4 because it does not name one.
    Send(ChangeGameStatusAction{.IsPaused = true});
    EXPECT_FALSE(General().ChallengeB.Achieved.V());
    EXPECT_EQ(General().Speed.V(), 4);

    // With statistics switched off the next pause is not recorded, so the count stays at 1.
    Host().StatisticsAllowed = false;
    Send(ChangeGameStatusAction{.IsPaused = true});
    EXPECT_EQ(Host().Stats["Paused"], 1);
}

TEST_F(PlayActions, OnlyThePlayersNewOrVanishedTrackCounts) {
    Count(General().ChallengeA, ChallengeType::BuildAtLeastXRailTiles);
    General().ChallengeB.Type.SetV(ChallengeType::DoNotDestroyRails);
    PlaceSpan({3, 1}, {7, 1});
    Start();

    // This track is laid without the player flag and adds nothing. The crossing line has the flag
    // and brings two new tiles, (2, 9) and (2, 11), as (2, 10) already has track. With the 3 of
    // the bridge the progress is 5.
    LayTrack({{1, 10}, {4, 10}});
    LayTrack({{2, 9}, {2, 11}}, true);
    Send(BridgeBuiltAction{3});
    // Clearing a cell that has no track destroys nothing, so the challenge must survive it.
    // Clearing (2, 9) further down does remove track and fails it.
    Send(SetRailsAction{{{20, 20}}, true});
    EXPECT_EQ(General().ChallengeA.Progress.V(), 5);
    EXPECT_TRUE(General().ChallengeB.Achieved.V());
    Send(SetRailsAction{{{2, 9}}, true});
    EXPECT_FALSE(General().ChallengeB.Achieved.V());

    // The ramp touches the ground; only further in is there room below the deck.
    LayTrack({{3, 0}, {3, 2}}, true);
    EXPECT_TRUE(Host().Achievements.empty());
    LayTrack({{5, 0}, {5, 2}}, true);
    EXPECT_TRUE(Host().Achievements.contains("AchievementMultilevelRoad"));
}

TEST_F(PlayActions, DemolitionIsPaidForOrRefused) {
    General().Funds.SetV(150);
    const std::string first = Place("Tree", {1, 1});
    const std::string second = Place("Tree", {2, 1});
    const std::string boulder = Place("Boulder", {3, 1});
    Start();

    // A tree costs 100, so the first one leaves 50, which is too little for the second. The
    // repeated id must neither charge nor count again. The boulder comes first, while the full 150
    // is there, and still stays.
    for (const std::string& id : {boulder, first, first, second})
        Send(DeleteLevelObjectAction{id, /*ReduceFunds=*/true});
    EXPECT_EQ(Model().LevelObjectsModel.Objects.Keys(), (std::vector{second, boulder}));
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(Host().FundsLabels, std::vector{std::pair(-100, first)});
    EXPECT_EQ(Host().NotEnoughMoneyLabels.size(), 1u);
    EXPECT_EQ(Host().Stats["TreesRemoved"], 1);

    // Force removes what the ordinary order left standing, so the second tree is the one object
    // that remains.
    Send(DeleteLevelObjectAction{.RuntimeId = boulder, .Force = true});
    EXPECT_EQ(ObjectCount(), 1);
}

TEST_F(PlayActions, OnePieceTakesItsWholeBridgeAndFreesTheApproaches) {
    const std::string piece = PlaceSpan({5, 5}, {8, 5});
    // This object shares the link id of the span but has an unknown prefab. It has to vanish with
    // the group and adds nothing to the price, which stays at four pieces of 50.
    Object(Place("Tree", {7, 5}, 0, Object(piece).LinkedObjectsId.V())).SetPrefabId("Unknown");
    Start();
    EXPECT_EQ(UndeletableAt({9, 5}), RailsUtils::Direction_E_W);

    Send(DeleteLevelObjectAction{piece, /*ReduceFunds=*/true});
    EXPECT_EQ(ObjectCount(), 0);
    EXPECT_EQ(Money(), 10000 - 4 * 50);
    EXPECT_TRUE(Model().RailsModel.Bridges[CellIndex({6, 5})].IsEmpty());
    // The approaches lie one cell beyond each end of the span, at x = 4 and x = 9. Their
    // protection has to go with the bridge, or the player could not remove that track any more.
    EXPECT_TRUE((UndeletableAt({4, 5}) | UndeletableAt({9, 5})).IsEmpty());
    EXPECT_EQ(Host().Stats["BridgesOrTunnelsRemoved"], 1);
}

TEST_F(PlayActions, TheDepotFillsGapsAndKeepsEpochsInsideTheEngineList) {
    // The epoch of -7 here and the 99 set later both lie outside the engine list. After one
    // upgrade order each, a train from the start has Engine2 and the one added at 99 has Engine6.
    Send(SetGeneralSettingsAction{.InitialTrainCount = 3, .InitialTrainEpoch = -7});
    Start();
    // Ids 0 and 2 remain, and the added train takes the free id 1 instead of 3. It also becomes
    // the next train, because train 0 is broken.
    Depot().Trains.Remove(1);
    Train(0).IsBroken.SetV(true);
    Depot().InitialTrainEpoch.SetV(99);

    Send(AddTrainAction{});
    EXPECT_EQ(Depot().NextTrain.V(), 1);
    Send(UpgradeTrainAction{1});
    Send(UpgradeTrainAction{2});
    EXPECT_EQ(Train(1).Engine.PrefabId.V(), "Engine6");
    EXPECT_EQ(Train(2).Engine.PrefabId.V(), "Engine2");

    // Clearing the choice first proves that the repair itself offers train 0 again.
    Send(SetNextTrainAction{-1});
    Send(RepairTrainAction{0});
    EXPECT_FALSE(Train(0).IsBroken.V());
    EXPECT_EQ(Depot().NextTrain.V(), 0);
    EXPECT_EQ(Host().Stats["LocosUpgradedAtLevel"], 2);
}

TEST_F(PlayActions, EachKindOfStationLoadsATrainItsOwnWay) {
    Send(SetGeneralSettingsAction{.InitialTrainCount = 5, .InitialTrainEpoch = 1});
    const std::string mine = PlaceStation("Mine", {5, 2}, Direction::E);
    const std::string decompositor = PlaceStation("Decompositor", {5, 6}, Direction::E);
    const std::string market = PlaceStation("Market", {5, 10}, Direction::E);
    const std::string colour = PlaceStation("ColorStationA", {5, 14}, Direction::E);
    // Bits 0 and 2 of the mask are set, and the train that later leaves with ColorC carries the
    // coefficient of 25.
    Send(SetRewardCoefficientAction{0b101, 25});
    Start();
    // With train 0 out of service, ids 1 to 4 leave in the order of the dispatches, and the second
    // order to the mine finds no train. The mine therefore gives up two of its three units, not
    // more.
    Train(0).IsBroken.SetV(true);
    Production(mine).ProducedResources.SetV(3);
    Production(decompositor).StoredProducedResources.SetValue({Paper, Chocolate, Paper, Paper});
    Production(market).ProducedResources.SetV(0);
    Send(ChangeProducingResourceAction{decompositor, Paper});
    // Coal is not among the outputs in store, so the choice has to stay at Paper. Two Papers are
    // then taken from the back of the list, which leaves Paper and Chocolate in that order.
    Send(ChangeProducingResourceAction{decompositor, Coal});

    Send(DispatchTrainAction{colour});
    EXPECT_FALSE(Production(colour).Blocked.V()) << "it has no colour to send";
    Production(colour).StoredResources.Add(ColorC);

    for (const std::string& id : {mine, decompositor, market, colour, mine})
        Send(DispatchTrainAction{id});
    for (int id = 1; id <= 4; ++id)
        EXPECT_EQ(Train(id).RewardedVagonsCount.V(), 2) << id;
    EXPECT_EQ(Production(mine).ProducedResources.V(), 1);
    EXPECT_EQ(Production(decompositor).StoredProducedResources.Value(), (Resources{Paper, Chocolate}));
    EXPECT_EQ(Train(4).ResourceType.V(), ColorC);
    EXPECT_EQ(Train(4).RewardCoefficient.V(), 25);
    EXPECT_EQ(Depot().NextTrain.V(), -1);
}

TEST_F(PlayActions, CallingAColourEarlyStopsAtTheLimit) {
    PlaceStation("ColorStationA", {5, 2}, Direction::E);
    PlaceStation("ColorStationB", {5, 6}, Direction::E);
    Model().ColorTrainsModel.Limit.SetV(1);
    Model().ColorTrainsModel.Schedule.SetValue({{30, 4}});
    Start();

    // The limit is 1, so the second call must not schedule another train. The timeout takes the
    // second number of the schedule entry, 4.
    Send(ScheduleTrainAction{});
    Send(ScheduleTrainAction{});
    EXPECT_EQ(Model().ColorTrainsModel.TrainsScheduled.V(), 1);
    EXPECT_EQ(Model().ColorTrainsModel.Timeout.V(), 4);
}

TEST_F(PlayActions, ABuildingSiteGetsItsTrackAndStartsWhenItIsBuilt) {
    const std::string mine = PlaceStation("Mine", {5, 5}, Direction::N);
    Production(mine).Incomplete.SetV(true);
    Start();
    // An incomplete production gets no track when the level starts; the build action lays it and
    // sets the production going.
    EXPECT_TRUE(RailsAt({5, 5}).IsEmpty());

    Send(BuildProductionAction{mine});
    EXPECT_EQ(RailsAt({5, 5}), RailsUtils::Direction_N_S);
    EXPECT_TRUE(Production(mine).IsProducing.V());
}

using Restart = PlayActions;

TEST_F(Restart, NormalisesWhatTheEditorLeft) {
    const std::string mine = Place("Mine", {1, 1});
    const std::string market = Place("Market", {5, 1});
    const std::string warehouse = Place("Warehouse", {9, 1});
    const std::string source = Place("TrainSource", {13, 1});
    Place("ColorStationA", {17, 1});
    // Quests with a count of 0 are dropped at the start, while the -1 stays, so the test for a
    // finished quest must not be "zero or less".
    const std::string city = PlaceCity({20, 20}, {{Coal, 0}, {Tools, 2}, {Oil, -1}, {Sand, 0}});
    Production(mine).ProducedResources.SetV(15);
    Production(mine).ProducingResource.SetV(Rockets);
    Production(warehouse).ProducingResource.SetV(Glass);
    // A store size of 0 becomes 10 for the warehouse but is kept for the train source below.
    Production(warehouse).StoreSize.SetV(0);
    Production(source).StoreSize.SetV(0);
    General().LevelTimeB.SetV(50);
    General().ChallengeA.Type.SetV(ChallengeType::DoNotBuyMoreThanXEngines);
    Model().ColorTrainsModel.Limit.SetV(9);
    Send(SetRailsAction{{{25, 25, RailsUtils::Direction_E_W, true, RailsUtils::Direction_E_W}}});
    Send(SetGeneralSettingsAction{3, 5, 2, 2});
    Start();

    EXPECT_EQ(Money(), 10000);
    EXPECT_EQ(General().LevelTime(), 0);
    EXPECT_EQ(Production(mine).ProducedResources.V(), 10);
    EXPECT_EQ(Production(mine).ProducingResource.V(), IronOre);
    EXPECT_EQ(Production(market).ProducedResources.V(), 10);
    EXPECT_EQ(Production(warehouse).RequiredResources.Value(), Resources{Glass});
    EXPECT_EQ(Production(warehouse).StoreSize.V(), 10);
    EXPECT_EQ(Production(source).StoreSize.V(), 0);
    EXPECT_EQ(City(city).Quests.Value(), (std::vector<CityQuest>{{Tools, 2}, {Oil, -1}}));
    EXPECT_EQ(Depot().Trains.Keys(), (std::vector{0, 1, 2}));
    EXPECT_EQ(Train(2).Engine.PrefabId.V(), "Engine2");
    EXPECT_TRUE(General().ChallengeA.Achieved.V());
    EXPECT_EQ(Model().ColorTrainsModel.Limit.V(), 0);
    EXPECT_TRUE(UndeletableAt({25, 25}).IsEmpty());
}

TEST_F(Restart, ACustomsGetsItsApproachesEvenIfAnotherHangsOffTheMap) {
    // The approach of this customs would lie at (-1, -1). It must not keep the second customs from
    // being set up.
    Place("Customs", {0, 0});
    const std::string customs = Place("Customs", {10, 10});
    Production(customs).ProducedResources.SetV(2);
    Start();

    // The customs covers x = 10 to 12, so its approaches are at 9 and 13 in the row y = 9. They
    // are protected but stay buildable, unlike (12, 9) between them.
    for (const Vector2I approach : {Vector2I(9, 9), Vector2I(13, 9)}) {
        EXPECT_EQ(RailsAt(approach) & UndeletableAt(approach), RailsUtils::Direction_E_W);
        EXPECT_FALSE(GameCaches::IsNotBuildable(CellIndex(approach)));
    }
    EXPECT_TRUE(GameCaches::IsNotBuildable(CellIndex({12, 9})));
    // The start moves the two produced units into the store, which later tells how long the
    // customs stays open.
    EXPECT_EQ(Production(customs).StoredResources.Count(), 2);
    EXPECT_EQ(Production(customs).ProducedResources.V(), 0);
}

}
