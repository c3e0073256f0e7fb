/*
 * Drags strokes of track over a small meadow and checks the path the painter settles on, the rails
 * it previews and the price it asks. A test shapes the ground and existing track, starts the
 * level, and then feeds cells to the painter as a dragging pointer would. The painter leaves its
 * preview in the game's runtime state, from which the helpers read it back. The last test calls
 * the path search directly, without the painter. North is towards larger Y and east towards larger
 * X throughout.
 */
#include "track_input/painter/RailsPainter.h"

#include "game_state/GameCaches.h"
#include "game_state/actions/SetRailsAction.h"
#include "game_state/rules/RailsUtils.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "simulation/BWController.h"
#include "support/app/GameTest.h"
#include "support/app/Meadow.h"
#include "track_input/painter/FindRailsPathByAStarAlgorithm.h"
#include "track_input/painter/RailsRuntimeUtils.h"

namespace Branwick::inline Keel {
// GoogleTest finds PrintTo through argument-dependent lookup, so it must stand in a namespace that
// belongs to the cell type; in the anonymous one below it would not be found. With it, a failed
// comparison of paths prints readable cells.
inline void PrintTo(Vector2I cell, std::ostream* out) {
    *out << cell.ToString();
}
}

namespace Branwick {
namespace {

using namespace RailsUtils;
using Cells = RailsPainter::Cells;

class RailsPainterTest : public GameTest {
protected:
    // A lone cell of east-west track from which most strokes start, because a stroke takes hold
    // only on existing track.
    static constexpr Vector2I Stub{30, 30};

    RailsPainterTest() { Level.Track(Stub, Direction_E_W); }

    // Starts at the first target and drags to each of the others in turn, so targets must not be
    // empty. Count() is read afresh for each move because the path grows or shrinks between them.
    // Targets may lie far apart; the painter fills in the cells between.
    void Stroke(const Cells& targets) {
        Painter.Start(Game::Model(), targets.front().X, targets.front().Y);
        for (const Vector2I target : std::span(targets).subspan(1))
            Painter.MoveTo(Game::Model(), target.X, target.Y, Painter.Count());
    }
    // Reads the rails proposed for a cell, not those already laid. Empty means that nothing is
    // being drawn there.
    static DirectionMask Preview(Vector2I cell) {
        return RailsRuntimeUtils::GetBuildingRails(cell, Game::Model().TerrainModel);
    }
    // Call it after the level has started, since the cell's index is worked out from the running
    // level's terrain.
    static void Block(Vector2I cell) {
        GameCaches::SetNotBuildable(TerrainModelUtils::GetCellIndex(Game::Model().TerrainModel, cell));
    }

    // The price is computed from the path in the runtime, so the painter's path is copied there
    // first. Though const, the method thus changes shared state.
    int Price() const {
        Game::Runtime().RailsRuntime.CurrentPath = Painter.Path();
        return RailsRuntimeUtils::GetCurrentBuildingPrice().Total;
    }

    Meadow Level;
    // The painter is handed out by its class and not owned by the fixture; Start begins each
    // stroke afresh.
    RailsPainter& Painter = RailsPainter::GetPainter(false);
};

TEST_F(RailsPainterTest, StartsOnlyOnTrackTurnsBy45DegreesAndIsCutBack) {
    StartLevel(Level.Model());
    // There is no track at this cell, so the stroke never begins.
    Stroke({{35, 35}});
    EXPECT_EQ(Painter.Count(), 0);

    Stroke({Stub});
    // East-west track can be left at either end, straight on or 45 degrees to one side, which
    // gives three cells each way. The cells due north and south would need a right angle and are
    // missing.
    EXPECT_EQ(Painter.AvailableCells(), (Cells{{31, 31}, {31, 30}, {31, 29}, {29, 29}, {29, 30}, {29, 31}}));
    Stroke({Stub, {31, 30}, {32, 31}, {32, 32}});
    EXPECT_EQ(Painter.AvailableCells(), (Cells{{32, 33}, {31, 33}, {33, 33}}));
    EXPECT_EQ(Preview({31, 30}), Direction_W_NE);
    EXPECT_EQ(Preview({32, 31}), Direction_N_SW);
    // Three steps beyond the stub come to 3000, or 1000 a step on this flat, empty ground.
    EXPECT_EQ(Price(), 3000);

    // Going back to a cell on the path cuts off what lies after it. The cell turns from W_NE into
    // plain E_W, as it no longer leads to (32,31), whose preview is cleared.
    Painter.MoveTo(Game::Model(), 31, 30, Painter.Count());
    EXPECT_EQ(Painter.Path(), (Cells{Stub, {31, 30}}));
    EXPECT_EQ(Preview({31, 30}), Direction_E_W);
    EXPECT_TRUE(Preview({32, 31}).IsEmpty());
}

TEST_F(RailsPainterTest, AStrokeDraggedOntoDiagonalTrackStaysInLineWithIt) {
    Level.Track({34, 34}, Direction_SW_NE);
    Level.Track({38, 38}, Direction_SW_NE);
    StartLevel(Level.Model());
    // The path ends at (37,37): the track at (38,38) already runs on in the same diagonal and
    // needs no new rail. Dragging cell by cell and jumping there at once must agree.
    const Cells gap{{34, 34}, {35, 35}, {36, 36}, {37, 37}};
    for (const Cells& targets : {Cells{{34, 34}, {35, 35}, {36, 36}, {37, 37}, {38, 38}}, Cells{{34, 34}, {38, 38}}}) {
        Stroke(targets);
        EXPECT_EQ(Painter.Path(), gap);
    }
}

TEST_F(RailsPainterTest, SlopesAndExistingTrackLimitTheSteps) {
    Level.Raise({32, 28}, {34, 33}, 1);
    Level.Raise({26, 28}, {29, 33}, 2);
    Level.Track({30, 40}, Direction_E_W);
    Level.Track({31, 40}, Direction_N_S);
    Level.Track({29, 40}, Direction_E_W);
    StartLevel(Level.Model());

    Stroke({Stub});
    // To the east the ground rises by 1, which leaves only the straight step; to the west it rises
    // by 2, which leaves none.
    EXPECT_EQ(Painter.AvailableCells(), (Cells{{31, 30}}));
    Stroke({{30, 40}, {31, 40}});
    // Track running north to south can only be crossed straight, so neither 45 degree turn is
    // offered.
    EXPECT_EQ(Painter.AvailableCells(), (Cells{{32, 40}}));
    // The cells (30,40) and (29,40) are joined by their existing track already, so there is
    // nothing to build between them.
    EXPECT_FALSE(RailsPainter::CanBuild(Game::Model(), 30, 40, Direction::W, false));
}

TEST_F(RailsPainterTest, AStrokeThatCrossesItselfKeepsBothRails) {
    StartLevel(Level.Model());
    // Runs east along row 30, loops round to the north and comes back down column 32. It passes
    // (32,30) twice, first eastwards and then southwards, so that cell must show both rails.
    Stroke({Stub, {34, 30}, {35, 31}, {35, 32}, {34, 33}, {33, 33}, {32, 32}, {32, 31}, {32, 28}});
    EXPECT_EQ(Painter.Path().back(), Vector2I(32, 28));
    EXPECT_EQ(Preview({32, 30}), Direction_N_E_S_W);
}

TEST_F(RailsPainterTest, AFreshStrokeIsRoutedRoundAnObstacle) {
    StartLevel(Level.Model());
    for (int y = 28; y <= 31; ++y)
        Block({34, y});
    Stroke({Stub, {38, 30}});
    EXPECT_EQ(Painter.Path().back(), Vector2I(38, 30));
    // Nine cells are eight steps, as many as the blocked straight line would take. The wall covers
    // rows 28 to 31, so the way round is two rows off to the north and three to the south; the
    // path takes the nearer, through (34,32).
    EXPECT_EQ(Painter.Count(), 9);
    EXPECT_EQ(Painter.Path()[4], Vector2I(34, 32));
}

TEST_F(RailsPainterTest, AStrokeNearAStationSnapsIntoItsTrack) {
    Level.Track({38, 32}, Direction_E_W);
    Level.Track({39, 32}, Direction_E_W);
    StartLevel(Level.Model());
    Game::ActionSender().SendAction(SetRailsAction{{{38, 32, Direction_E_W, true, Direction_E_W}}});
    // The last target, (37,31), is one diagonal step short of the station's track, and the painter
    // adds that step itself.
    Stroke({Stub, {31, 30}, {36, 30}, {37, 31}});
    EXPECT_EQ(Painter.Path().front(), Stub);
    EXPECT_EQ(Painter.Path().back(), Vector2I(38, 32));
    EXPECT_TRUE(Preview({38, 32}).Contains(Direction::E));
}

// Straight on, the stroke would reach the station's last cell by crossing its track there, which looks joined and
// sends the first train off beyond; it must come round into the end instead.
TEST_F(RailsPainterTest, AFreshStrokeThatWouldCrossAStationsTrackRunsIntoItsEnd) {
    Level.Track({38, 32}, Direction_N_S);
    Level.Track({38, 33}, Direction_N_S);
    StartLevel(Level.Model());
    Game::ActionSender().SendAction(SetRailsAction{{{38, 32, Direction_N_S, true, Direction_N_S}}});
    Stroke({Stub, {38, 32}});
    EXPECT_EQ(Painter.Path().back(), Vector2I(38, 32));
    EXPECT_TRUE(Preview({38, 32}).Contains(Direction::N)) << Preview({38, 32}).ToString();
}

TEST_F(RailsPainterTest, AStrokeDraggedOnAlongTheTrackItMetStaysJoined) {
    for (int x = 35; x <= 37; ++x)
        Level.Track({x, 30}, Direction_E_W);
    StartLevel(Level.Model());
    Stroke({Stub, {32, 30}, {37, 30}});
    // The track begins at (35,30), so the path stops on the last bare cell before it, although the
    // pointer went on to (37,30).
    EXPECT_EQ(Painter.Path().back(), Vector2I(34, 30));
}

TEST_F(RailsPainterTest, ALinkedGroupOnThePathIsPaidForOnceAndInFull) {
    // All three belong to group 7. The path touches two of them, yet the whole group is charged
    // once: 100 + 200 + 400 = 700, including the one far off at (40,40).
    Level.Place("a", "oak", {31, 30}, 100, 7);
    Level.Place("b", "oak", {32, 30}, 200, 7);
    Level.Place("c", "oak", {40, 40}, 400, 7);
    StartLevel(Level.Model());
    Stroke({Stub, {33, 30}});
    EXPECT_EQ(Price(), 3000 + 700);
}

TEST_F(RailsPainterTest, ATunnelClearsOnlyWhatStandsAtItsMouths) {
    Level.Place("inside", "oak", {44, 40}, 100);
    Level.Place("mouth", "oak", {48, 40}, 200);
    Level.Place("free", "oak", {46, 40}, 0);
    StartLevel(Level.Model());
    Cells path;
    for (int x = 40; x < 50; ++x)
        path.emplace_back(x, 40);
    Game::Runtime().RailsRuntime.CurrentPath = path;

    InterfaceRuntime& mode = Game::Runtime().InterfaceRuntime;
    // Open track along the row clears both fee-bearing objects, 100 + 200. The tunnel ends at x =
    // 49 and clears the one at 48 but spares the one at 44, so its fee is 200. The two modes are
    // switched together so that just one is on.
    for (const auto& [tunnel, fees] : {std::pair{false, 300}, {true, 200}}) {
        mode.IsBuildingRails = !tunnel;
        mode.IsBuildingTunnel = tunnel;
        EXPECT_EQ(RailsRuntimeUtils::GetCurrentBuildingPrice().Destructions, fees) << tunnel;
    }
}

TEST_F(RailsPainterTest, TheSearchBreaksTiesBySlotAndKeepsStrictDiagonalsClear) {
    StartLevel(Level.Model());
    const auto route = [](const Cells& firstSteps, Vector2I goal, Vector2I target, bool strict) {
        auto& search = FindRailsPathByAStarAlgorithm::Instance();
        // An empty result stands for no route. A target that differs from the goal is added as the
        // last cell; one equal to the goal is not repeated.
        return search.ShowPath(search.Execute(Game::Model(), firstSteps, Stub, goal, target, 0, true, strict));
    };
    EXPECT_EQ(route({{31, 30}}, {34, 32}, {35, 32}, false),
              (Cells{Stub, {31, 30}, {32, 31}, {33, 32}, {34, 32}, {35, 32}}));
    EXPECT_EQ(route({{31, 30}}, {34, 30}, {34, 31}, false), Cells());
    // The goal lies 40 cells east of the first step. The answer is empty, not part of the way.
    EXPECT_EQ(route({{31, 30}}, {71, 30}, {71, 30}, false), Cells());

    // Both ways round cost the same; the northern cell is offered last and so takes the later slot.
    Block({32, 30});
    // With equal costs the earlier slot wins, so the route passes south of the blocked cell.
    EXPECT_EQ(route({{31, 30}}, {34, 30}, {34, 30}, false).at(2), Vector2I(32, 29));
    EXPECT_EQ(route({{31, 31}}, {32, 31}, {32, 31}, true).size(), 3u);
    // The step from (31,30) to either (32,31) or (32,29) brushes the corner of the blocked
    // (32,30). The strict search refuses both and finds nothing, where the lenient one above got
    // through.
    EXPECT_EQ(route({{31, 30}}, {34, 30}, {34, 30}, true), Cells());
}

}
}
