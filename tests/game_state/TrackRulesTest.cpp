/*
 * Checks how rails share a cell, how new track merges with old, what curve a train follows and how
 * bridges and tunnels are laid between their pieces. The rules read the masks in RailsModel
 * together with the ground levels, and a cell counts as connected or loose by what lies in its
 * neighbours, so the tests set those cells first. Decks are derived state:
 * RecalculateBridgesAndTunnels writes them from the placed objects, and only then can their levels
 * and masks be read. N points to larger z and E to larger x.
 */
#include "RulesFixture.h"

#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"

namespace Branwick {

using namespace RailsUtils;
using namespace RailsModelUtils;

using TrackRules = RulesFixture;

TEST_F(TrackRules, ThePairsAreTheSwitchesAndTheTwoSquareCrossings) {
    // The two crossings are put in by hand because their rails share no direction, so the loop
    // below cannot find them. It joins rails that share one, and the set swallows a pair met in
    // both orders, leaving 24 switches.
    std::set<int> pairs{Direction_N_E_S_W.ToInt(), Direction_NE_SE_SW_NW.ToInt()};
    for (const DirectionMask a : SingleRails)
        for (const DirectionMask b : SingleRails)
            if (a != b && !(a & b).IsEmpty())
                pairs.insert((a | b).ToInt());
    EXPECT_EQ(pairs.size(), 26u);

    // Runs through the masks of nine bits, so masks that are no track at all are tested too. Where
    // a mask is valid track, its two halves must give it back without losing a direction.
    for (int bits = 0; bits < 512; ++bits) {
        const DirectionMask mask(bits);
        EXPECT_EQ(IsValidPair(mask), pairs.contains(bits)) << mask;
        if (IsValidTrack(mask)) {
            EXPECT_EQ(SplitMask(mask).RailsA | SplitMask(mask).RailsB, mask);
        }
    }
    // N and E lie at a right angle, too sharp a bend for a single rail.
    EXPECT_FALSE(IsValidRail(Direction::N | Direction::E));
    EXPECT_EQ(GetRailIndex(Direction_SW_NE), 11);
}

// Saved switch states depend on which rail comes first.
TEST_F(TrackRules, ASwitchSelectsTheFirstOrTheSecondRail) {
    // Each row holds the joined mask, the rail chosen by a true arrow and the rail chosen by a
    // false one.
    const DirectionMask cases[][3] = {
        {Direction_N_SE_S, Direction_N_SE, Direction_N_S},
        {Direction_E_W_NW, Direction_E_W, Direction_E_NW},
        {Direction_NE_E_SW, Direction_SW_NE, Direction_E_SW},
        {Direction_NE_SE_SW_NW, Direction_SW_NE, Direction_SE_NW},
    };
    for (const auto& [pair, first, second] : cases) {
        rails.Rails.SetAt(0, pair);
        SetArrowDirection(terrain, rails, {0, 0}, first);
        EXPECT_TRUE(rails.ArrowDirection[0]);
        EXPECT_EQ(GetSingleDirectionRails(terrain, rails, {0, 0}, false), first);
        // The last argument asks for the rail that the arrow does not select.
        EXPECT_EQ(GetSingleDirectionRails(terrain, rails, {0, 0}, true), second);
        SetArrowDirection(terrain, rails, {0, 0}, second);
        EXPECT_EQ(GetSingleDirectionRails(terrain, rails, {0, 0}, false), second);
    }
    EXPECT_EQ(GetSingleDirectionRails(terrain, rails, {-1, 0}, false), DirectionMask::Empty);
}

TEST_F(TrackRules, MergingBendsALooseEndBeforeItBranches) {
    // West is the track in the neighbouring cell (4, 5). With nothing there, the W end of E_W is
    // loose and bends to NW; with track there it stays and the cell becomes a switch. Fixed track
    // never bends, so it branches even with a loose end. When W is held and NE is wanted, the
    // loose E end moves instead.
    const DirectionMask none;
    const struct {
        DirectionMask Old, Undeletable, West;
        Direction Required;
        DirectionMask Merged;
    } cases[] = {
        {none, none, none, Direction::N, Direction_N_S},
        {Direction_E_W, none, none, Direction::NW, Direction_E_NW},
        {Direction_E_W, none, Direction_E_W, Direction::NW, Direction_E_W_NW},
        {Direction_E_W, Direction_E_W, none, Direction::NW, Direction_E_W_NW},
        {Direction_E_W, none, Direction_E_W, Direction::NE, Direction_W_NE},
        {Direction_E_W, none, none, Direction::N, Direction_N_E_S_W},
        {Direction_N_E_S_W, none, none, Direction::N, Direction_N_E_S_W},
        {Direction_N_E_S_W, none, none, Direction::NE, Direction_SW_NE},
    };
    for (const auto& c : cases) {
        // All three cells are written for every case, since the rails of the case before are still
        // there.
        rails.Rails.SetAt(Index({5, 5}), c.Old);
        rails.Undeletable.SetAt(Index({5, 5}), c.Undeletable);
        rails.Rails.SetAt(Index({4, 5}), c.West);
        EXPECT_EQ(MergedRails(terrain, rails, {5, 5}, c.Required), c.Merged) << c.Old << " and " << c.Required;
    }
}

TEST_F(TrackRules, OldTrackGivesWayOnlyWhereItLeadsNowhere) {
    const auto givesWay = [&](DirectionMask old) {
        return ShouldReplaceRails(terrain, rails, {5, 5}, old, Direction_N_SE);
    };
    // N_S shares N with the new rail and its S end is loose, so it goes. E_W shares no end with
    // N_SE and stays.
    EXPECT_TRUE(givesWay(Direction_N_S));
    EXPECT_FALSE(givesWay(Direction_E_W));
    // Cell (5, 4) lies to the S, and a tunnel there counts as a continuation just as rails would.
    rails.Tunnels.SetAt(Index({5, 4}), Direction_N_S);
    EXPECT_FALSE(givesWay(Direction_N_S));
    // The SW end of the old rail has no neighbour, but the fixed SW_NE in the same cell holds it.
    rails.Undeletable.SetAt(Index({5, 5}), Direction_SW_NE);
    EXPECT_FALSE(givesWay(Direction_N_SW));
}

TEST_F(TrackRules, ACurveRunsFromItsEntryAndLevelsOffOnAHump) {
    // Entering from S means starting at z 0 and leaving at z 1, with the control points at 0.3 and
    // 0.7 of the way.
    const BSpline3 flat = GetSingleRailsCurve(terrain, rails, {0, 0}, Direction::S, Direction_N_S, false, false);
    EXPECT_EQ(flat, BSpline3({0.5f, 0, 0}, {0.5f, 0, 0.3f}, {0.5f, 0, 0.7f}, {0.5f, 0, 1}));

    // The ground climbs eastwards through cells 3 and 4, then falls.
    SetCorners({3, 7}, {0, 2, 0, 2});
    SetCorners({5, 7}, {3, 0, 3, 0});
    const BSpline3 hump = GetSingleRailsCurve(terrain, rails, {4, 7}, Direction::W, Direction_E_W, false, false);
    EXPECT_EQ(hump.End(), Vec3(5, 1.5f, 7.5f));
    // The cell climbs from height 1 to 1.5. The first control point rises 0.3 over 0.3 of a cell,
    // matching the steeper slope of cell 3; the second is level with the end, because the ground
    // falls after it.
    EXPECT_FLOAT_EQ(hump.ControlPointA().y, 1.3f);
    EXPECT_EQ(hump.ControlPointB().y, 1.5f);
}

// Curves are remembered between passes of the trains, so a change of the ground or of a deck must reach them.
TEST_F(TrackRules, ACurveFollowsTheGroundAndTheDeckUnderIt) {
    const auto curve = [&](Direction in, bool onBridge) {
        return GetSingleRailsCurve(terrain, rails, {4, 7}, in, Direction_E_W, onBridge, false);
    };
    EXPECT_EQ(curve(Direction::W, false).End(), Vec3(5, 0, 7.5f));

    // Level 2 is height 1. The curve asked for above is already remembered, so the changed corners
    // must be forgotten before it is asked for again.
    SetCorners({4, 7}, {2, 2, 2, 2});
    for (const Vector2I vertex : {Vector2I(4, 7), Vector2I(5, 7), Vector2I(4, 8), Vector2I(5, 8)})
        GameCaches::ForgetSurfaceAround(terrain, vertex);
    EXPECT_EQ(curve(Direction::W, false).End(), Vec3(5, 1, 7.5f));
    EXPECT_EQ(curve(Direction::E, false).End(), Vec3(4, 1, 7.5f));

    rails.Bridges.SetAt(Index({4, 7}), Direction_E_W);
    rails.BridgeSurfaceLevels.SetAt(Index({4, 7}), {4, 4, 4, 4});
    EXPECT_EQ(curve(Direction::W, true).End(), Vec3(5, 2, 7.5f));
    // The deck at height 2 must not leak into the curve on the ground below it.
    EXPECT_EQ(curve(Direction::W, false).End(), Vec3(5, 1, 7.5f));
}

TEST_F(TrackRules, DecksRampUpFromBothEndsAndFixTheirApproaches) {
    // Pieces with the same link number form the two ends of one deck. The far end is added first,
    // so the order of placing must not matter.
    AddObject("BridgePiece", {10, 9}, 1);
    AddObject("BridgePiece", {10, 5}, 1);
    AddObject("TunnelPiece", {20, 3}, 2);
    AddObject("TunnelPiece", {22, 3}, 2);
    GameCaches::AdvancedBridges["drawbridge"] = {{30, 1}, {33, 1}};
    rails.Rails.SetAt(Index({10, 7}), Direction_E_W);
    RecalculateBridgesAndTunnels(true, model, controller);
    // The second pass finds the decks already laid. It must give the same result and not report
    // the achievement again, which the multiset would show as a second entry.
    RecalculateBridgesAndTunnels(true, model, controller);

    // The bridge climbs one level within its first cell and comes down in its last, so the cells
    // between lie at level 1, height 0.5. The tunnel goes down by one level instead.
    EXPECT_EQ(GetBridgeSurfaceLevels(terrain, rails, {10, 5}), Vector4I(0, 0, 1, 1));
    EXPECT_EQ(GetBridgeSurfaceLevels(terrain, rails, {10, 9}), Vector4I(1, 1, 0, 0));
    EXPECT_EQ(GetTunnelSurfaceLevels(terrain, rails, {20, 3}), Vector4I(0, -1, 0, -1));
    EXPECT_EQ(GetSurfacePoint(terrain, rails, {10, 7}, Direction::N, true, false), Vec3(10.5f, 0.5f, 8));
    // The cells just beyond the ends, (10, 4) and (23, 3), get fixed track in line with the deck,
    // so that trains can reach it.
    EXPECT_EQ(GetUndeletable(terrain, rails, {10, 4}), Direction_N_S);
    EXPECT_EQ(GetUndeletable(terrain, rails, {23, 3}), Direction_E_W);
    EXPECT_EQ(GetBridgeMask(terrain, rails, {32, 1}), Direction_E_W);
    EXPECT_TRUE(GameCaches::NonSmokeCells[std::size_t(Index({21, 3}))]);
    EXPECT_EQ(host->Achievements, std::multiset<std::string>{"AchievementMultilevelRoad"});
}

TEST_F(TrackRules, PiecesThatFormNoLineLayNoDeck) {
    // This piece and the tree share the default link 0 and the same column, yet do not make a
    // pair.
    AddObject("BridgePiece", {1, 1});
    AddObject("Tree", {1, 60});
    // Two cells apart in x and ten in z is neither straight nor diagonal.
    AddObject("BridgePiece", {5, 5}, 1);
    AddObject("BridgePiece", {7, 15}, 1);
    // A piece whose link number has no partner.
    AddObject("BridgePiece", {30, 30}, 2);
    AddObject("BridgePiece", {40, 40}, 3);
    AddObject("BridgePiece", {41, 41}, 3);
    RecalculateBridgesAndTunnels(true, model, controller);

    // Only the diagonal pair lays a deck, over its own two cells; the whole map is counted so that
    // a stray deck elsewhere would show.
    EXPECT_EQ(std::ranges::count(rails.Bridges.Value(), DirectionMask::Empty), rails.Bridges.Count() - 2);
    EXPECT_EQ(GetBridgeMask(terrain, rails, {41, 41}), Direction_SW_NE);
}

}
