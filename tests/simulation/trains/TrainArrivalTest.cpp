/*
 * Runs trains into stations, cities and drive-through stations and checks what is delivered, what
 * is paid and who is turned back. Two tables drive the parameterised tests: a row names a station,
 * may adjust it through a function, and states the outcome from which the shared body derives its
 * checks. The other tests follow single trains through hyperloops, special termini, city quests
 * and colour levels. Templates and stations are set up before Start, then trains are sent out and
 * the level is played until a condition holds. Results are read from the level's model and from
 * the counters kept by the host.
 */
#include "simulation/trains/TrainStory.h"

#include "game_state/GameCaches.h"

namespace Branwick {
namespace {

using enum ResourceType;
using TrainArrival = TrainStory;

// One row of the arrival table. Delivered decides most of the checks: a delivered train is empty
// and off the field, a refused one is still out with its three cars.
struct ArrivalCase {
    const char* Name;
    const char* Station;
    ResourceType Cargo;
    // A plain function pointer, so a row can hold a lambda without captures, or nullptr to leave
    // the station as its template made it.
    void (*Arrange)(ProductionModel&);
    bool Delivered;
    // Counts rewards, not cars: three coloured cars at double reward are entered as 6.
    int CarsPaid;
    int Stock = -1;  // the station's ProducedResources afterwards, where it matters
};

class Arrivals : public TrainStory, public testing::WithParamInterface<ArrivalCase> {};

TEST_P(Arrivals, TheStationKeepsOrReturnsThreeCars) {
    const ArrivalCase& arrival = GetParam();
    const std::string station = BuildLineTo(arrival.Station);
    Start();
    SendOut(mine, arrival.Cargo, 3, 0, 20);
    // Clears the depot's next train after the dispatch, so that a delivery must set it back to 0
    // while a refusal leaves it at -1.
    Model().TrainsModel.NextTrain.SetV(-1);
    // With two of the three cars in, the station is changed under the arriving train. The outcome
    // must therefore follow the station's state when the last car rolls in, not its state when the
    // engine arrived.
    ASSERT_TRUE(PlayUntil([&] { return Train(0).ArrivedVagons.V() == 2; }));
    if (arrival.Arrange)
        arrival.Arrange(Production(station));
    ASSERT_TRUE(PlayUntilSettled());

    // A refused train is checked on its way back, so it is still on the field and still loaded.
    EXPECT_EQ(IsOnField(), !arrival.Delivered);
    EXPECT_EQ(Train(0).Vagons.Count(), arrival.Delivered ? 0 : 3);
    EXPECT_EQ(Model().TrainsModel.NextTrain.V(), arrival.Delivered ? 0 : -1);
    EXPECT_EQ(Host().Stats["WrongDestination"], arrival.Delivered ? 0 : 1);
    // A delivery may pay for fewer cars than it brought, even for none.
    EXPECT_EQ(Earned(), arrival.CarsPaid * Reward(arrival.Cargo));
    if (arrival.Stock >= 0) {
        EXPECT_EQ(Production(station).ProducedResources.V(), arrival.Stock);
    }
}

// Delivered and paid are separate matters. A store of 2 takes and pays two of three cars, and a
// store of 0 pays none, yet both trains count as delivered. A station's own goods fill its stock
// up to the store size, here 2, without payment, while a warehouse keeps all three. An ordinary
// train is refused at the express terminus whatever it carries here, and a town station refuses
// goods when no city is near.
const ArrivalCase ArrivalCases[] = {
    {"Supplies", "Smelter", IronOre, nullptr, true, 3},
    {"WrongCargo", "Smelter", Coal, nullptr, false, 0},
    {"NearlyFull", "Smelter", IronOre, [](ProductionModel& p) { p.StoreSize.SetV(2); }, true, 2},
    {"Full", "Smelter", IronOre, [](ProductionModel& p) { p.StoreSize.SetV(0); }, true, 0},
    {"RequiredTwice", "Smelter", IronOre,
     [](ProductionModel& p) {
         // Room is counted for each entry of the required list: a store of 1 with IronOre listed
         // twice takes two cars, so two are paid.
         p.StoreSize.SetV(1);
         p.RequiredResources.Add(IronOre);
     },
     true, 2},
    {"Unbuilt", "Smelter", IronOre, [](ProductionModel& p) { p.Incomplete.SetV(true); }, false, 0},
    {"OwnGoods", "Smelter", SteelSlabs, [](ProductionModel& p) { p.StoreSize.SetV(2); }, true, 0, 2},
    {"Warehouse", "Warehouse", Coal, [](ProductionModel& p) { p.RequiredResources.SetValue({Coal}); }, true, 0, 3},
    {"Customs", "Customs", Coal, [](ProductionModel& p) { p.ProducingResource.SetV(Coal); }, true, 3},
    {"Decompositor", "Decompositor", Coal, [](ProductionModel& p) { p.ProducingResource.SetV(Coal); }, false, 0},
    {"Market", "Market", Coal, [](ProductionModel& p) { p.ProducingResource.SetV(Coal); }, false, 0},
    {"Dynamite", "ExplodingMountain", Dynamite, nullptr, true, 0},
    {"ForTheExpressOnly", "Hogwarts", Airplanes, nullptr, false, 0},
    {"ColourAtDoubleReward", "ColorStationB", ColorB, nullptr, true, 6},
    {"NoCityNearby", "Station", Tools, nullptr, false, 0},
};

// The row's Name becomes part of the test's name, so a new row needs one that is unique and made
// of letters and digits only.
INSTANTIATE_TEST_SUITE_P(, Arrivals, testing::ValuesIn(ArrivalCases), [](const auto& info) { return info.param.Name; });

TEST_F(TrainArrival, LongCarsAndNoCarsRollInToo) {
    Templates.VagonObjectParameters["Vagon"].Length = 1.2f;
    BuildLineTo("Smelter");
    Start();

    SendOut(mine, IronOre, 2);
    ASSERT_TRUE(PlayUntil([&] { return Train(0).ArrivedVagons.V() == 1; }));
    // A car that has rolled in no longer counts as dispatched, while the second one is still
    // outside.
    EXPECT_FALSE(Train(0).Vagons[0].IsDispatched.V());
    EXPECT_NEAR(Train(0).Engine.CellDistance.V(), 0.82f, 0.03f);
    ASSERT_TRUE(PlayUntilSettled());
    EXPECT_EQ(Earned(), 2 * Reward(IronOre));

    // Without cars there is no last car to wait for, so the arrival has to be completed by the
    // engine alone.
    SendOut(mine, IronOre, 0);
    ASSERT_TRUE(PlayUntilSettled());
    EXPECT_FALSE(IsOnField() || Train(0).IsBroken.V());
}

TEST_F(TrainArrival, AHyperloopSendsTheTrainOutOfTheFirstTwinThatHasTrack) {
    BuildLineTo("Hyperloop1");
    // The number is part of the match: Hyperloop2 comes first among the exits but is no twin of
    // Hyperloop1.
    PlaceStation("Hyperloop2", {24, 14}, Direction::W);
    PlaceStation("Hyperloop1", {24, 18}, Direction::W);
    PlaceStation("Hyperloop1", {24, 22}, Direction::W);
    Start();
    // Takes the track from the exit of the twin in row 18, so the search has to go on to the one
    // in row 22.
    Model().RailsModel.Rails.SetAt(CellIndex({26, 18}), {});

    SendOut(mine, Coal, 1);
    ASSERT_TRUE(PlayUntilSettled());
    EXPECT_EQ(Train(0).Engine.Cell.V(), Vector2I(26, 22));
    EXPECT_TRUE(Train(0).Teleported.V());
    EXPECT_EQ(Host().Stats["WrongDestination"], 0);
    // The mark is temporary and must be gone once the train has moved on from the exit.
    Play(1.2f);
    EXPECT_FALSE(Train(0).Teleported.V());
}

TEST_F(TrainArrival, SpecialTrainsVanishAtTheirGoalAndTheLongOneLosesTheLevelElsewhere) {
    BuildLineTo("Hogwarts");
    Start();
    const auto sendOut = [&](const char* engine) {
        // Calls the updater directly in order to name the engine. NewSpecialTrain creates an
        // additional train instead of using one from the depot.
        TrainsUpdater::DispatchTrain(Model(), Controller(), mine, TrainsUpdater::NewSpecialTrain, Coal, 2, 10, engine);
    };

    sendOut("ExpressEngine");
    // The count falls back to the depot's two when the express is removed at its terminus.
    ASSERT_TRUE(PlayUntil([&] { return Model().TrainsModel.Trains.Count() == 2; }));
    EXPECT_EQ(Host().Stats["TrainsTransported"], 1);

    // The same station is not the terminus of the long train, so arriving there loses the level.
    sendOut("LongEngine");
    ASSERT_TRUE(PlayUntil([&] { return General().IsPaused.V(); }));
    EXPECT_EQ(General().DefeatReason.V(), DefeatReason::LongTrainCrashed);
}

TEST_F(TrainArrival, CitiesInReachShareADeliveryAndGrowOnItsPayment) {
    // Five cars at 1100 give the 5500 checked below.
    Templates.Settings.ResourceReward[int(Tools)] = 1100;
    Templates.LevelObjectParameters["Town"].Width = 5;
    BuildLineTo("Station");
    const std::string first = PlaceCity({25, 13}, {{Tools, 3}, {Tools, 1}});
    const std::string second = PlaceCity({25, 6}, {{Tools, 4}});
    const std::string other = PlaceCity({29, 10}, {{Coal, 1}});
    const std::string far = PlaceCity({25, 4}, {{Tools, 1}});
    Start();

    SendOut(mine, Tools, 5);
    ASSERT_TRUE(PlayUntilSettled());
    EXPECT_EQ(Earned(), 5500);
    // The five cars split into three and two: the first city's quest for 3 is done and its next
    // one untouched, and the second city's quest falls from 4 to 2.
    EXPECT_EQ(City(first).Quests.Value(), (std::vector<CityQuest>{{Tools, 1}}));
    EXPECT_EQ(City(second).Quests.Value(), (std::vector<CityQuest>{{Tools, 2}}));
    // A city in reach gets a share of the money even without a quest for these goods. One out of
    // reach gets nothing.
    EXPECT_EQ(City(other).Funds.V(), 500);
    EXPECT_EQ(City(far).Funds.V(), 0);
    EXPECT_FALSE(General().Won.V());

    EXPECT_EQ(Object(first).PrefabId.V(), "Town");
    // The town is wider than what it replaces, so the city moves from column 25 to 24 with half a
    // cell of offset, and the ground it now covers must be closed to building.
    EXPECT_EQ(Object(first).Cell.V(), Vector2I(24, 13));
    EXPECT_EQ(Object(first).Offset.V().x, -0.5f);
    EXPECT_TRUE(GameCaches::IsNotBuildable(CellIndex({24, 13})));
}

TEST_F(TrainArrival, TheLastQuestWinsAndANegativeOneCostsNothing) {
    Templates.CityObjectParameters["Village"].UpgadeWithQuestDone = true;
    BuildLineTo("Station");
    const std::string city = PlaceCity({25, 13}, {{Tools, 1}});
    Start();
    // The quest is positive when the level starts and is made negative only afterwards. It then
    // counts as done, and the two cars earn nothing.
    City(city).Quests.SetAt(0, {Tools, -5});

    SendOut(mine, Tools, 2);
    ASSERT_TRUE(PlayUntilSettled());
    EXPECT_EQ(Earned(), 0);
    EXPECT_EQ(Object(city).PrefabId.V(), "Town");
    EXPECT_TRUE(General().Won.V() && General().IsPaused.V());
}

TEST_F(TrainArrival, AColourLevelIsWonOnlyWhenEveryColourIsHome) {
    const std::string station = BuildLineTo("ColorStationA");
    Start();
    // Runs the victory check by hand. Won is only read here and never reset, so the cases that
    // must fail come before the one that succeeds.
    const auto isWon = [&] {
        TrainsUpdater::CheckVictory(Model(), Controller());
        return General().Won.V();
    };

    // Each step removes one obstacle: first too few trains are scheduled, then a foreign colour
    // lies in the station, then a coloured train is still on its way.
    Model().ColorTrainsModel.Limit.SetV(1);
    EXPECT_FALSE(isWon());
    Model().ColorTrainsModel.TrainsScheduled.SetV(1);
    Production(station).StoredResources.Add(ColorB);
    EXPECT_FALSE(isWon());
    Production(station).StoredResources.Clear();
    SendOut(mine, ColorA, 1);
    EXPECT_FALSE(isWon());

    ASSERT_TRUE(PlayUntilSettled());
    // The check is not called by hand this time, so the arrival itself has to run it.
    EXPECT_TRUE(General().Won.V());
}

struct DrivethroughCase {
    const char* Name;
    const char* Station;
    Direction Facing;
    void (*Arrange)(ProductionModel&);
    bool Passes;
    int Toll = 0;
};

class Drivethroughs : public TrainStory, public testing::WithParamInterface<DrivethroughCase> {};

TEST_P(Drivethroughs, TheTrainPassesOrIsSentHome) {
    const DrivethroughCase& crossing = GetParam();
    // The drive-through stands in the middle of the line, between the mine and the smelter.
    const std::string station = PlaceStation(crossing.Station, {14, Line}, crossing.Facing);
    BuildLineTo("Smelter");
    General().Funds.SetV(500);
    if (crossing.Arrange)
        crossing.Arrange(Production(station));
    StartAndDispatch(IronOre, 1);

    // Both outcomes end off the field, at the smelter or back at the mine, so the heading tells
    // them apart.
    ASSERT_TRUE(PlayUntil([&] { return !IsOnField(); }));
    EXPECT_FALSE(Train(0).IsBroken.V());
    EXPECT_EQ(IsHeadingWest(), !crossing.Passes);
    EXPECT_EQ(Earned(), crossing.Passes ? Reward(IronOre) - crossing.Toll : 0);
}

// The limits are tested from both sides. With funds of 500, a toll of 500 is paid and one of 501
// turns the train back; one pass left lets it through and none does not. The toll is held in
// StoreSize and is charged once for the whole train, not for each vehicle.
const DrivethroughCase DrivethroughCases[] = {
    {"TollPaidOnce", "PaidDrivethrough", Direction::E, [](ProductionModel& p) { p.StoreSize.SetV(500); }, true, 500},
    {"TollTooHigh", "PaidDrivethrough", Direction::E, [](ProductionModel& p) { p.StoreSize.SetV(501); }, false},
    {"RightWay", "OneWayDrivethrough", Direction::W, nullptr, true},
    {"WrongWay", "OneWayDrivethrough", Direction::E, nullptr, false},
    {"Embargoed", "EmbargoStation", Direction::E, [](ProductionModel& p) { p.ProducingResource.SetV(IronOre); }, false},
    {"OtherEmbargo", "EmbargoStation", Direction::E, [](ProductionModel& p) { p.ProducingResource.SetV(Coal); }, true},
    {"LastPass", "CountedDrivethrough", Direction::E, [](ProductionModel& p) { p.ProducedResources.SetV(1); }, true},
    {"NoPassLeft", "CountedDrivethrough", Direction::E, [](ProductionModel& p) { p.ProducedResources.SetV(0); }, false},
};

INSTANTIATE_TEST_SUITE_P(, Drivethroughs, testing::ValuesIn(DrivethroughCases),
                         [](const auto& info) { return info.param.Name; });

}
}
