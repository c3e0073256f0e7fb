/*
 * Checks where a bridge or tunnel can be detected, planned and accepted. A test shapes the terrain
 * in Level, starts a level from it and plans from the cell of one ramp. The plan is shared static
 * state, so its result is read from BridgePainter::Length(), which is 0 when there is no plan, and
 * AcceptBridge builds whatever was planned last.
 */
#include "track_input/painter/BridgePainter.h"

#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "scene/level/Game.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWController.h"
#include "support/app/GameTest.h"
#include "support/app/Meadow.h"

namespace Branwick {
namespace {

class BridgePainterTest : public GameTest {
protected:
    // Looks up a bridge template whichever planner is given, so passing the tunnel planner
    // produces a mismatch.
    static void Plan(const BridgePainter& planner, std::string_view id, Vector2I cell) {
        planner.PlanBridge(Game::Model(), Game::Prefabs().FindBridgeObject(id, false), cell);
    }

    Meadow Level;
};

// Lowering corners 21 to 31 puts the ramps in cells 20 and 31 with ten cells between them. Corners
// 21 to 32 leave eleven, one too many.
TEST_F(BridgePainterTest, ASpanHasAtMostTenCellsBetweenItsRamps) {
    Level.Raise({21, 20}, {31, 24}, -1);
    Level.Raise({21, 30}, {32, 34}, -1);
    StartLevel(Level.Model());
    EXPECT_TRUE(BridgePainter::Bridge().DetectBridge(Game::Model(), {20, 22}));
    EXPECT_FALSE(BridgePainter::Bridge().DetectBridge(Game::Model(), {20, 32}));
    EXPECT_FALSE(BridgePainter::Tunnel().DetectBridge(Game::Model(), {20, 22}));
}

TEST_F(BridgePainterTest, ATemplateOfTheWrongKindMakesNoPlan) {
    Level.Raise({21, 20}, {25, 24}, -1);
    Level.Raise({21, 30}, {25, 34}, 1);
    StartLevel(Level.Model());
    BridgePainter::Bridge().PlanBridge(Game::Model(), Game::Prefabs().FindBridgeObject("", true), {20, 22});
    EXPECT_EQ(BridgePainter::Length(), 0);
    Plan(BridgePainter::Tunnel(), "stone_bridge", {20, 32});
    EXPECT_EQ(BridgePainter::Length(), 0);
}

TEST_F(BridgePainterTest, ABridgeIsNotPlannedAcrossTheDeckOfAnotherThoughItIsDetectedThere) {
    Level.Raise({31, 31}, {36, 36}, -1);
    StartLevel(Level.Model());
    Plan(BridgePainter::Bridge(), "stone_bridge", {30, 33});
    ASSERT_TRUE(BridgePainter::Bridge().AcceptBridge());

    // Detection still succeeds here although the first deck crosses this line at 33,33; it is
    // planning that refuses.
    EXPECT_TRUE(BridgePainter::Bridge().DetectBridge(Game::Model(), {33, 30}));
    Plan(BridgePainter::Bridge(), "stone_bridge", {33, 30});
    EXPECT_EQ(BridgePainter::Length(), 0);
    Plan(BridgePainter::Bridge(), "stone_bridge", {30, 32});
    // Seven cells from ramp to ramp, 30 to 36, and one approach at each end.
    EXPECT_EQ(BridgePainter::Length(), 9);
}

TEST_F(BridgePainterTest, EverySectionWidthLaysAWholeDeckInEveryDirection) {
    Level.Raise({31, 31}, {36, 36}, -1);
    for (const char* kind : {"stone_bridge", "steel_bridge"}) {
        for (const auto& [ramp, heading] : {std::pair{Vector2I(30, 33), Direction::E},
                                            {{36, 33}, Direction::W},
                                            {{33, 30}, Direction::N},
                                            {{33, 36}, Direction::S}}) {
            SCOPED_TRACE(kind + heading.ToString());
            StartLevel(Level.Model());
            Plan(BridgePainter::Bridge(), kind, ramp);
            ASSERT_TRUE(BridgePainter::Bridge().AcceptBridge());

            const BWModel& model = Game::Model();
            // Steps 0 to 6 are the deck with both ramps; -1 and 7 are the approaches, which carry
            // ordinary rails.
            for (int step = -1; step <= 7; ++step) {
                const int index = TerrainModelUtils::GetCellIndex(model.TerrainModel, ramp + heading.Delta() * step);
                const bool isApproach = step == -1 || step == 7;
                EXPECT_EQ((isApproach ? model.RailsModel.Rails : model.RailsModel.Bridges)[index],
                          RailsUtils::Straight(heading))
                    << step;
            }
            // A multiset keeps repeats, so seven entries of which seven differ mean that the
            // sections neither overlap nor leave a gap.
            std::multiset<int> covered;
            for (const auto& [id, section] : model.LevelObjectsModel.Objects)
                for (const int index : LevelObjectModelUtils::GetAffectedCellIndices(
                         section, *section.GetParameters(Game::Controller()), model.TerrainModel))
                    covered.insert(index);
            EXPECT_EQ(covered.size(), 7u);
            EXPECT_EQ(std::set(covered.begin(), covered.end()).size(), 7u);
        }
    }
}

}
}
