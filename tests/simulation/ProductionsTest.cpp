/*
 * Places single productions, lets the level run for measured times and checks what they make,
 * store, pay out or send away. Most tests read the state just before and just after the moment
 * when a cycle should end, so the times in Play depend on the cycle time and the game speed. A
 * second group covers recipes, where the contents of the store decide whether a cycle may begin.
 */
#include "game_state/actions/AddTrainAction.h"
#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/ChangeProductionRequirementsAction.h"
#include "game_state/actions/DeleteLevelObjectAction.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/statistics/UserStat.h"
#include "simulation/productions/ProductionsUpdater.h"
#include "support/simulation/StoryTest.h"

namespace Branwick {
namespace {

using enum ResourceType;
using Resources = std::vector<ResourceType>;

class ProductionsTest : public StoryTest {
protected:
    // Covers the cells from (10, 10) to (12, 12).
    ProductionModel& Add(const std::string& prefabId, int timeToProduce, int storeSize = 10) {
        _id = Place(prefabId, {10, 10});
        It().TimeToProduce.SetV(timeToProduce);
        It().StoreSize.SetV(storeSize);
        return It();
    }
    // Looks the production up afresh by the id of the latest Add, so it follows a replacement and
    // no reference has to be kept across a start.
    ProductionModel& It() { return Production(_id); }

    std::string _id;
};

TEST_F(ProductionsTest, AMineFillsItsStoreAtTheGameSpeedAndThenIdles) {
    Add("Mine", 4, 2);
    Start();
    Send(ChangeGameStatusAction{.Speed = 2});
    // A cycle of 4 takes two seconds at speed 2, so 1.9 is just too early and 2.1 just late
    // enough.
    Play(1.9f);
    EXPECT_EQ(It().ProducedResources.V(), 0);
    Play(0.2f);
    EXPECT_EQ(It().ProducedResources.V(), 1);

    Send(ChangeGameStatusAction{.IsPaused = true});
    Play(3);
    EXPECT_EQ(It().ProducedResources.V(), 1);
    // A paused mine that still has room does not count as idle; it does once its store of 2 is
    // full.
    EXPECT_FALSE(UserStat::AllProductionIdle);

    Send(ChangeGameStatusAction{.IsPaused = false});
    Play(5);
    EXPECT_EQ(It().ProducedResources.V(), 2);
    EXPECT_TRUE(UserStat::AllProductionIdle);
}

TEST_F(ProductionsTest, ACycleTakesOneRecipeAndTheNextWaitsForAWholeOne) {
    AddProductionTemplate(Templates, "Works", {.RequiredResources = {Logs, Logs, IronOre}, .ProducingResource = Tools});
    // The cycle uses one IronOre and two Logs, and the Sand that the recipe does not name
    // disappears as well. One Logs is left where two are needed, so the rest of the three seconds
    // brings nothing.
    Add("Works", 1).StoredResources.SetValue({IronOre, Logs, Sand, Logs, Logs, IronOre});
    Start();
    Play(3);
    EXPECT_EQ(It().ProducedResources.V(), 1);
    EXPECT_EQ(It().StoredResources.Value(), (Resources{Logs, IronOre}));
}

TEST_F(ProductionsTest, OneElectricityOfARecipeIsPowerAndNeedsNoUnit) {
    struct Case {
        Resources Required;
        Resources Stored;
        bool CanStart;
    };
    // One Electricity costs nothing, but a second one asks for a further unit in the store. Coal
    // alone therefore fails in the third case, while Coal with Sand passes in the fourth.
    const Case cases[] = {
        {{Coal, Electricity}, {Coal}, true},
        {{Coal, Coal, Electricity}, {Coal}, false},
        {{Electricity, Electricity, Coal}, {Coal}, false},
        {{Electricity, Electricity, Coal}, {Coal, Sand}, true},
    };
    for (const auto& [required, stored, canStart] : cases) {
        Add("Smelter", 1).RequiredResources.SetValue(required);
        It().StoredResources.SetValue(stored);
        EXPECT_EQ(ProductionsUpdater::CanProduce(Model(), It(), Templates.ProductionObjectParameters["Smelter"]),
                  canStart)
            << testing::PrintToString(required) << " from " << testing::PrintToString(stored);
    }
}

TEST_F(ProductionsTest, ADecompositorStopsWhenAnyOutputIsFull) {
    Add("Decompositor", 1, 2);
    Send(ChangeProductionRequirementsAction{_id, {Glue, Paper}, {Logs}});
    It().StoredResources.SetValue({Logs, Logs, Logs});
    // One Glue is there already, so a single cycle fills its limit of 2 while Paper stands at 1.
    // The two remaining Logs stay unused although the four seconds would allow more cycles.
    It().StoredProducedResources.SetValue({Glue});
    Start();
    Play(4);
    EXPECT_EQ(It().StoredProducedResources.Value(), (Resources{Glue, Glue, Paper}));
    EXPECT_EQ(It().StoredResources.Count(), 2);
}

TEST_F(ProductionsTest, AMarketRestocksInAFifthOfASecondUnlessItsTimeIsZero) {
    for (const auto& [time, expected] : {std::pair{500, 1}, {0, 0}}) {
        Add("Market", time).IsProducing.SetV(true);
        // This test does without Start, so it has to unpause the level and provide an engine
        // itself; a level without trains would be bankrupt at once.
        Send(ChangeGameStatusAction{.IsPaused = false});
        Send(AddTrainAction{});
        Play(0.3f);
        EXPECT_EQ(It().ProducedResources.V(), expected);
    }
}

TEST_F(ProductionsTest, ACountedStationGetsAllItsPassesBackAtOnce) {
    Add("CountedDrivethrough", 2, 3);
    Start();
    Play(2.1f);
    EXPECT_EQ(It().ProducedResources.V(), 3);
    EXPECT_FALSE(It().IsProducing.V());
}

TEST_F(ProductionsTest, MoneyIsPaidOutInsteadOfStored) {
    // The qualified name is needed because Money() of the fixture hides the enumerator that "using
    // enum" brings in.
    AddProductionTemplate(Templates, "Mint",
                          {.RequiredResources = {GoldIngots}, .ProducingResource = ResourceType::Money});
    Add("Mint", 1).StoredResources.SetValue({GoldIngots});
    Start();
    Play(3);
    EXPECT_EQ(Money(), 16000);
    EXPECT_EQ(Host().FundsLabels, (std::vector{std::pair{6000, _id}}));
    EXPECT_EQ(It().ProducedResources.V(), 0);
}

TEST_F(ProductionsTest, ATimedSourceWakesUpLateAndThenSendsATrainEveryCycle) {
    Add("TrainSource", 4, 3);
    // Gives the trains a way out, beginning in the cell next to the middle of the source.
    LayTrack({{11, 13}, {11, 31}});
    Start();
    const auto& trains = Model().TrainsModel.Trains;
    // The first train comes at about 7 seconds, which is the cycle of 4 plus the store size of 3.
    // After that a cycle of 4 is enough.
    Play(6.9f);
    EXPECT_EQ(trains.Count(), 1) << "only the player's";
    Play(0.2f);
    ASSERT_EQ(trains.Count(), 2);
    EXPECT_TRUE(Train(1).IsSpecial.V());
    EXPECT_EQ(Train(1).ResourceType.V(), Coal);
    Play(4.1f);
    EXPECT_EQ(trains.Count(), 3);
}

TEST_F(ProductionsTest, ACustomsIsOpenForOneCyclePerUnitItHolds) {
    Add("Customs", 2).ProducedResources.SetV(2);
    Start();
    // Two units at two seconds each keep the customs open for 4 seconds, so it is checked at 3.9
    // and at 4.1. Being open shows as track across the three cells in front of it.
    Play(3.9f);
    for (const int x : {10, 11, 12})
        EXPECT_EQ(RailsAt({x, 9}), RailsUtils::Direction_E_W);

    Play(0.2f);
    for (const int x : {10, 11, 12})
        EXPECT_TRUE(RailsAt({x, 9}).IsEmpty());
    EXPECT_EQ(RailsAt({13, 9}), RailsUtils::Direction_E_W) << "the approach stays";
}

TEST_F(ProductionsTest, AProductionReplacedBetweenTwoFramesRuns) {
    Add("Mine", 1);
    Start();
    Step();
    Send(DeleteLevelObjectAction{.RuntimeId = _id, .Force = true});
    // No frame passes between the deletion and this mine, so the update gets no chance to see the
    // place empty. The flag is set by hand because the start that would do it is over.
    Add("Mine", 1).IsProducing.SetV(true);
    Play(1.1f);
    EXPECT_EQ(It().ProducedResources.V(), 1);
}

TEST_F(ProductionsTest, BrokenProductionsDoNotStopTheOthers) {
    Production(Place("Customs", {0, 0})).ProducedResources.SetV(1);  // its barrier lies off the map
    Place("Mine", {20, 29});                                         // and this one's exit
    Object(Place("Mine", {20, 5})).SetPrefabId("Unknown");
    // A production without a level object of the same id. Like the broken ones above it must be
    // passed over, so that the sound mine still finishes its 11 seconds.
    Model().LevelObjectsModel.Productions.Add("no object", std::make_shared<ProductionModel>());
    Add("Mine", 11);
    Start();
    Play(11.1f);
    EXPECT_EQ(It().ProducedResources.V(), 1);
    // The exit beyond the map cannot be laid, but the track on the cells of the mine itself is
    // still there.
    EXPECT_EQ(RailsAt({21, 31}), RailsUtils::Direction_N_S);
}

}
}
