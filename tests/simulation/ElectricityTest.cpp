/*
 * Checks how power spreads from a plant along track, bridges and tunnels to the productions that
 * need it. The story tests change a running level and look at IsEnergized, which follows a change
 * only after a worker has computed the grid and a later update has taken its answer. The PowerGrid
 * tests leave the game out and flood small hand-made grids, either through the worker or directly.
 */
#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/DeleteLevelObjectAction.h"
#include "game_state/actions/SetRailsAction.h"
#include "game_state/rules/RailsUtils.h"
#include "simulation/electricity/ElectricityWorker.h"
#include "support/simulation/StoryTest.h"

namespace Branwick {
namespace {

class ElectricityTest : public StoryTest {
protected:
    // One update hands the grid to the worker, and the next waits for its answer.
    bool HasPower(const std::string& id) {
        Step(2);
        return Production(id).IsEnergized.V();
    }
    // An entry without directions clears the cell's track.
    void Lift(Vector2I cell) { Send(SetRailsAction{{{cell.X, cell.Y}}}); }

    const std::string _plant = PlaceStation("PowerPlant", {5, 10}, Direction::E);
    const std::string _mill = PlaceStation("Mill", {20, 10}, Direction::W);
};

TEST_F(ElectricityTest, AMillWorksOnlyWhileTrackJoinsItToThePlant) {
    Start();
    Play(1);
    EXPECT_TRUE(Production(_mill).IsProducing.V());
    // The mill counts as producing without power, but its time stands still.
    EXPECT_EQ(Production(_mill).ProductionTime.V(), 0);

    LayTrack({{5, 10}, {20, 10}});
    EXPECT_TRUE(HasPower(_mill));
    Play(1);

    Send(ChangeGameStatusAction{.IsPaused = true});
    Lift({12, 10});
    EXPECT_FALSE(HasPower(_mill)) << "also while paused";
    Send(ChangeGameStatusAction{.IsPaused = false});
    Play(1);
    // Only the second played with power counts; had the mill run on after the cut, this would be
    // near 2.
    EXPECT_NEAR(Production(_mill).ProductionTime.V(), 1, 0.02);
}

TEST_F(ElectricityTest, AnAnswerOvertakenByAChangeIsNeverApplied) {
    Start();
    LayTrack({{5, 10}, {20, 10}});
    // This step hands over the grid with the track whole, and the cell is lifted before the answer
    // is taken. That answer must be thrown away, so the flag is checked in each following frame
    // and not just at the end.
    Step();
    Lift({12, 10});
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_FALSE(Production(_mill).IsEnergized.V());
    }
}

TEST_F(ElectricityTest, ThePowerFailsHalfASecondAfterThePlantsLastFuelIsDue) {
    Production(_plant).RequiredResources.SetValue({ResourceType::Coal});
    Production(_plant).StoredResources.SetValue({ResourceType::Coal});
    Production(_plant).TimeToProduce.SetV(5);
    Production(_mill).TimeToProduce.SetV(5);
    LayTrack({{5, 10}, {20, 10}});
    Start();
    // The one coal lasts 5 seconds and the power half a second longer. So it is still on after 5.4
    // seconds, when the mill has finished one product, and off soon after 5.6.
    Play(5.4f);
    EXPECT_TRUE(HasPower(_mill));
    EXPECT_EQ(Production(_mill).ProducedResources.V(), 1);
    Play(0.2f);
    EXPECT_FALSE(HasPower(_mill));
    EXPECT_FALSE(HasPower(_plant));
}

TEST_F(ElectricityTest, PowerCrossesBridgesAndTunnelsForAsLongAsTheyStand) {
    const std::string beneath = PlaceStation("Mill", {11, 5}, Direction::N);
    Start();
    // The tracks stop at x 8 and 14, so only a span from 9 to 13 can close the gap.
    LayTrack({{5, 10}, {8, 10}});
    LayTrack({{14, 10}, {20, 10}});

    for (const bool isTunnel : {false, true}) {
        const std::string span = PlaceSpan({9, 10}, {13, 10}, isTunnel);
        EXPECT_TRUE(HasPower(_mill));
        // This track crosses the span at (11, 10) on another level. The mill at its end must get
        // nothing, although the line passes through the same cell.
        LayTrack({{11, 5}, {11, 15}});
        EXPECT_FALSE(HasPower(beneath));

        Send(DeleteLevelObjectAction{.RuntimeId = span, .Force = true});
        EXPECT_FALSE(HasPower(_mill));
    }
}

TEST_F(ElectricityTest, AnElectricCustomsIsOpenWhileItHasPowerAndIsNoSourceItself) {
    const std::string customs = Place("Customs", {10, 5});
    Production(customs).ProducingResource.SetV(ResourceType::Electricity);
    LayTrack({{5, 10}, {15, 10}});
    Start();
    LayTrack({{11, 8}, {11, 12}});
    Play(11);
    // The track beside the customs shows whether it is open: it is there with power and gone
    // without.
    EXPECT_EQ(RailsAt({11, 4}), RailsUtils::Direction_E_W);

    // This cuts the customs off from the plant. If it fed itself because its product is
    // electricity, it would stay open.
    Lift({8, 10});
    // Two steps bring the new answer, and one more lets the customs react to it.
    Step(3);
    EXPECT_TRUE(RailsAt({11, 4}).IsEmpty());
}

TEST_F(ElectricityTest, ALevelWithoutElectricityKeepsItsStoredFlags) {
    Send(DeleteLevelObjectAction{.RuntimeId = _plant, .Force = true});
    // No plant is left and no track leads to the mill, so any computed answer would clear this
    // flag.
    Production(_mill).IsEnergized.SetV(true);
    Start();
    EXPECT_TRUE(HasPower(_mill));
}

TEST_F(ElectricityTest, AFailedComputationIsLoggedOnceAndTheNextOneWorks) {
    Start();
    LayTrack({{5, 10}, {20, 10}});
    const std::vector<DirectionMask> tunnels = Model().RailsModel.Tunnels.Value();
    // The tunnels no longer match the size of the grid, which makes the computation fail. The ten
    // steps show that it is not tried and logged anew in each frame.
    Model().RailsModel.Tunnels.Clear();
    Step(10);
    EXPECT_EQ(TakeExceptions("electricity"), 1);

    Model().RailsModel.Tunnels.SetValue(tunnels);
    // There is no track in this corner, so the action only prompts a new computation and leaves
    // the joining track alone.
    Lift({0, 0});
    EXPECT_TRUE(HasPower(_mill));
}

// Whether power gets from one cell to another.
bool Reaches(PowerGrid grid, Vector2I from, Vector2I to) {
    grid.Terminals = {{"plant", from, true}, {"mill", to, false}};
    // The temporary worker lives until the end of the whole expression, so it is still there while
    // get() waits for the answer.
    return ElectricityWorker().Compute(std::move(grid)).get().contains("mill");
}

PowerGrid Square(int size, DirectionMask rails = {}) {
    const auto cells = std::size_t(size * size);
    return {size, size, std::vector(cells, rails), std::vector<DirectionMask>(cells), std::vector<DirectionMask>(cells),
            {}};
}

TEST(PowerGridTest, DiagonalsTouchOnlyWhereTheyCrossAtACorner) {
    // Each direction points from its cell to the middle of the 2 by 2 square, where the four cells
    // touch.
    const std::pair<Vector2I, Direction> corners[] = {
        {{0, 0}, Direction::NE}, {{1, 0}, Direction::NW}, {{0, 1}, Direction::SE}, {{1, 1}, Direction::SW}};
    for (const auto& [from, inwards] : corners) {
        for (const auto& [to, crossing] : corners) {
            // The cell diagonally opposite is left out, since there the same straight would simply
            // run on. That leaves the two cells that share an edge with this one.
            if (to == from || to == from + inwards.Delta())
                continue;
            PowerGrid grid = Square(2);
            grid.Rails[std::size_t(from.X + 2 * from.Y)] = RailsUtils::Straight(inwards);
            DirectionMask& other = grid.Rails[std::size_t(to.X + 2 * to.Y)];

            // From (0, 0) to (1, 0), a NE and a NW diagonal meet at the corner in the middle. Two
            // NE diagonals run side by side and never touch.
            other = RailsUtils::Straight(crossing);
            EXPECT_TRUE(Reaches(grid, from, to)) << from << " to " << to;
            other = RailsUtils::Straight(inwards);
            EXPECT_FALSE(Reaches(grid, from, to)) << from << " to " << to;
        }
    }
}

// Between a bridge and a tunnel that end on each other, with no track where they meet, each span's far end is offered
// once, however often the flood comes back to it.
TEST(PowerGridTest, ABridgeThatEndsInATunnelStillEndsTheFlood) {
    // The bottom row reads track, bridge, tunnel, track. Both sources count as energized
    // themselves, while the third terminal lies apart and must stay out of the result.
    PowerGrid grid = Square(4);
    grid.Rails[0] = grid.Rails[3] = RailsUtils::Direction_E_W;
    grid.Bridges[1] = RailsUtils::Direction_E_W;
    grid.Tunnels[2] = RailsUtils::Direction_E_W;
    grid.Terminals = {{"west", {0, 0}, true}, {"east", {3, 0}, true}, {"north", {0, 3}, false}};
    EXPECT_EQ(grid.EnergizedProductions(), (PowerGrid::Ids{"west", "east"}));
}

TEST(PowerGridTest, AFieldOfCrossingsIsFloodedInReasonableTime) {
    // Every cell joins all its neighbours, so the number of routes is enormous. No time is
    // measured, but a flood that followed each route instead of visiting each cell once would not
    // come to an end.
    EXPECT_TRUE(Reaches(Square(72, RailsUtils::Direction_N_E_S_W), {0, 0}, {71, 71}));
}

}
}
