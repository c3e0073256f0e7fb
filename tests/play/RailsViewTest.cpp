/*
 * Checks what the player sees of the track: the meshes of rails, the tint of previews and
 * switches, the arrows, the posts and the highlighted cells. Tests change the game by sending rail
 * actions or by writing the drawing state in the runtime directly, then step a frame and look at
 * the objects the rails replica keeps for each cell. Where a look cannot be read from one value,
 * it is found by geometry, such as the vertex nearest to a point in the world. Two of the tests
 * also save screenshots.
 */
#include "game_state/GameCaches.h"
#include "game_state/actions/SetRailsAction.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "platform/render/MeshRenderer.h"
#include "scene/camera/CameraVC.h"
#include "scene/level/Game.h"
#include "scene/rails/ArrowObject.h"
#include "scene/rails/RailsObject.h"
#include "scene/rails/RailsPair.h"
#include "scene/rails/RailsReplica.h"
#include "scene/rails/TrackLooks.h"
#include "scene/runtime/GameRuntime.h"
#include "simulation/BWClient.h"
#include "support/Player.h"
#include "support/Screenshots.h"
#include "support/app/GameTest.h"
#include "support/app/Meadow.h"
#include "utility/rendering/PlanesMesh.h"

namespace Branwick {
namespace {

using namespace RailsUtils;

constexpr Vector2I Middle{36, 36};

// Cells are numbered row by row, so a step north adds a whole width. This holds for levels of the
// default width, which the tests here use.
int IndexOf(Vector2I cell) {
    return cell.X + cell.Y * TerrainModel::DefaultWidth;
}

// Returns the slot inside the replica, not a copy, so a kept reference shows later changes. The
// slot is empty while the cell has neither track nor preview, so test it before following it.
const Handle<RailsPair>& PairAt(Vector2I cell) {
    return RailsReplica::Instance()->RailsPairs()[IndexOf(cell)];
}

const Mesh& MeshOf(const Component& piece) {
    return *piece.Object().Get<MeshRenderer>().SharedMesh();
}

// The state that drawing with the pointer would fill. Tests write it by hand, and the view hears
// of it only through NotifyChanged.
RailsRuntime& Drawing() {
    return Game::Runtime().RailsRuntime;
}

/// The vertex on the head of a rail that is nearest to a point.
std::size_t RailHeadNear(const RailsObject& piece, const Vec3& point) {
    const Mesh& mesh = MeshOf(piece);
    // Sorted by distance, so the first entry is the nearest; of vertices equally far the last one
    // stays. The mesh must have at least one vertex painted as a rail top, or there is no first
    // entry to return.
    std::map<float, std::size_t> byDistance;
    for (std::size_t i = 0; i < mesh.Positions.size(); ++i)
        if (Vec2(mesh.Uvs[0][i]) == UvOf(TrackLooks::Paint::RailTop))
            byDistance[glm::distance(piece.Object().ToWorld(mesh.Positions[i]), point)] = i;
    return byDistance.begin()->second;
}

Vec3 EndOf(Vector2I cell, Direction side) {
    return RailsModelUtils::GetSurfacePoint(Game::Model().TerrainModel, Game::Model().RailsModel, cell, side, false,
                                            false);
}

class RailsViewTest : public GameTest {
protected:
    // Track and hills must be put into Level before this call. The frame stepped here lets the
    // view make its pieces, so that PairAt finds them.
    void Start() {
        StartLevel(Level.Model());
        Step();
    }

    // Lays rails through the game's own action, as real building does. An empty mask takes the
    // cell's track away.
    static void Build(Vector2I cell, DirectionMask mask) {
        Game::ActionSender().SendAction(SetRailsAction{.Rails = {{cell.X, cell.Y, mask}}});
        Step();
    }

    // Mask and direction must both be in place before the notice goes out. An empty mask withdraws
    // the preview, and the cell then shows its laid track or nothing. Other drawing state written
    // beforehand, such as the price, reaches the view with the same notice.
    static void Preview(Vector2I cell, DirectionMask mask, Direction towards = Direction::E) {
        Drawing().BuildingRails[IndexOf(cell)] = mask;
        Drawing().BuildingDirection[IndexOf(cell)] = towards;
        Drawing().NotifyChanged();
        Step();
    }

    Meadow Level;
};

TEST_F(RailsViewTest, EveryRailEndsWhereTrainsLeaveItsCellOnFlatGroundAndSlopes) {
    std::vector<std::pair<Vector2I, DirectionMask>> cases;
    // The twelve single rails lie on the flat top, every second cell from x = 24 to 46. The six
    // added below lie on its edges: one up each of the four sides and two across corners.
    Level.Raise({20, 30}, {50, 32}, 1);
    for (int i = 0; i < 12; ++i)
        cases.emplace_back(Vector2I(24 + 2 * i, 31), SingleRails[i]);
    cases.insert(cases.end(), {{{19, 30}, Direction_E_W},
                               {{50, 30}, Direction_E_W},
                               {{30, 29}, Direction_N_S},
                               {{32, 32}, Direction_N_S},
                               {{19, 29}, Direction_SW_NE},
                               {{50, 29}, Direction_SE_NW}});
    for (const auto& [cell, mask] : cases)
        Level.Track(cell, mask);
    Start();

    for (const auto& [cell, mask] : cases) {
        const RailsObject& piece = *PairAt(cell)->Pieces().at(0);
        for (const Direction& side : Direction::All) {
            if (!mask.Contains(side))
                continue;
            const Vec3 end = EndOf(cell, side);
            const Vec3 offset = piece.Object().ToWorld(MeshOf(piece).Positions[RailHeadNear(piece, end)]) - end;
            // The head of the rail must lie 0.12 to the side of the point where trains leave the
            // cell and 0.08 above it. The sideways part is measured as a length because either of
            // the two rails may be the nearest.
            EXPECT_NEAR(glm::length(Vec2(offset.x, offset.z)), 0.12f, 0.005f) << cell.ToString() << side.ToString();
            EXPECT_NEAR(offset.y, 0.08f, 0.005f) << cell.ToString() << side.ToString();
        }
    }
}

TEST_F(RailsViewTest, APreviewShowsWhetherItCanBePaidAndIsLaidTheWayItWasDrawn) {
    Start();
    const auto look = [] { return PairAt(Middle)->Pieces().at(0)->Object().Get<TerrainAlignedMesh>().UvCorrection; };
    // One more than the player has, the smallest price that cannot be paid. Further down the price
    // equals the money exactly, which must still count as affordable.
    Drawing().BuildingPrice = Game::Model().GeneralModel.Money() + 1;
    Preview(Middle, Direction_N_S);
    EXPECT_EQ(look(), TrackLooks::Unaffordable);
    Preview(Middle, {});
    EXPECT_FALSE(PairAt(Middle));

    Drawing().BuildingPrice = Game::Model().GeneralModel.Money();
    for (const Direction& towards : {Direction::N, Direction::SE}) {
        Preview(Middle, Direction_N_SE, towards);
        EXPECT_EQ(look(), TrackLooks::Affordable);
        Build(Middle, Direction_N_SE);
        // Set after building and before the notice that the next line sends, so that the redrawn
        // mesh carries it.
        Drawing().BuildTime[IndexOf(Middle)] = 7;
        Preview(Middle, {}, towards);

        const RailsObject& piece = *PairAt(Middle)->Pieces().at(0);
        // The second pair of coordinates holds the position along the way the rail was drawn and
        // its build time. The end drawn towards reads 0.25 for N and SE alike, though they are
        // opposite ends of the same rail.
        EXPECT_EQ(Vec2(MeshOf(piece).Uvs[1][RailHeadNear(piece, EndOf(Middle, towards))]), Vec2(0.25f, 7));
        Preview(Middle, Direction_N_SE, towards);
        // A preview equal to the track already laid changes nothing, so it is not tinted at all.
        EXPECT_EQ(look(), Vec4(0));
        // Leaves the cell bare for the next direction.
        Build(Middle, {});
        Preview(Middle, {});
    }
}

TEST_F(RailsViewTest, OnlyASwitchThatIsNotBeingDrawnOverHasAnArrow) {
    Level.Track(Middle, Direction_N_SE_S);
    Level.Track({38, 36}, Direction_N_E_S_W);
    Start();
    // A crossing has two pieces like a switch, but no choice between them and hence no arrow.
    EXPECT_EQ(PairAt({38, 36})->Pieces().size(), 2u);
    EXPECT_FALSE(PairAt({38, 36})->Arrow());

    // Taken by reference, so that the check after the preview below sees the handle emptied.
    const Handle<ArrowObject>& arrow = PairAt(Middle)->Arrow();
    const DirectionMask before = arrow->Mask;
    // With true the action leaves the switch alone; it turns on the call with false.
    arrow->OnGamepadAction(true);
    Step();
    EXPECT_EQ(arrow->Mask, before);
    arrow->OnGamepadAction(false);
    Step();
    // The two settings together make up the whole switch, which holds only if the arrow has moved
    // to the other branch.
    EXPECT_EQ(arrow->Mask | before, Direction_N_SE_S);
    EXPECT_TRUE(arrow->Selected());

    Preview(Middle, Direction_N_S);
    EXPECT_FALSE(arrow);
    Preview(Middle, {});
    {
        // The window closes with the braces, before the next frame is stepped. The model is
        // changed directly here and not by an action, so the replica is told by hand.
        const UpdateWindow window(Game::Model());
        Game::Model().RailsModel.BlockedCells.Add(IndexOf(Middle));
        static_cast<IReplicaView*>(RailsReplica::Instance())->PropertyChanged(Game::Model().RailsModel, Game::Model());
    }
    // The pair takes the change in during the notice itself; the arrow's tint is read only after a
    // frame.
    EXPECT_TRUE(PairAt(Middle)->Shown().Blocked);
    Step();
    EXPECT_EQ(PairAt(Middle)->Arrow()->Object().Get<TerrainAlignedMesh>().UvCorrection, TrackLooks::BlockedArrow);
}

TEST_F(RailsViewTest, TheBranchASwitchIsSetToIsBrightAndTheOtherDullTillAClickTurnsIt) {
    Level.Track(Middle, Direction_N_SE_S);
    Level.Track({37, 36}, Direction_E_W);
    Start();
    // Keyed by rail, so the comparison does not depend on the order in which a cell keeps its
    // pieces.
    const auto branchLooks = [](Vector2I cell) {
        std::map<int, Vec4> looks;
        for (const Handle<RailsObject>& piece : PairAt(cell)->Pieces())
            looks[GetRailIndex(piece->Mask)] = piece->Object().Get<TerrainAlignedMesh>().UvCorrection;
        return looks;
    };
    const auto expected = [](DirectionMask taken) {
        std::map<int, Vec4> looks;
        for (const DirectionMask rail : {Direction_N_S, Direction_N_SE})
            looks[GetRailIndex(rail)] = rail == taken ? TrackLooks::TakenBranch : TrackLooks::IdleBranch;
        return looks;
    };
    // Plain track is the measure: without a branch to choose, it carries no tint.
    EXPECT_EQ(branchLooks({37, 36}), (std::map<int, Vec4>{{GetRailIndex(Direction_E_W), Vec4(0)}}));

    const DirectionMask before = PairAt(Middle)->Arrow()->Mask;
    EXPECT_EQ(branchLooks(Middle), expected(before));
    // Moves the camera to 6 units from the middle of the cell, looking straight at it, so the
    // switch is in view for the click.
    CameraVC::Main().Object().SetPosition(Vec3(36.5f, 0, 36.5f) - CameraVC::Main().Object().Forward() * 6.0f);
    Step();
    SaveScreenshot("junction_before");
    Player::ClickAt(ScreenPointOf(Middle));
    Step(3);
    const DirectionMask after = PairAt(Middle)->Arrow()->Mask;
    EXPECT_EQ(after | before, Direction_N_SE_S);
    EXPECT_EQ(branchLooks(Middle), expected(after));
    SaveScreenshot("junction_after");

    // While the switch is being drawn over it has no arrow, and its rails must lose the dull look
    // as well.
    Preview(Middle, Direction_N_S);
    for (const auto& [rail, look] : branchLooks(Middle))
        EXPECT_NE(look, TrackLooks::IdleBranch) << "drawn over, rail " << rail;
}

// Seen from afar, a switch's arrow grows to be read at a glance, but never so far that it reaches a switch beside it;
// close to, it keeps to its own cell. It points away from the end that both rails share.
TEST_F(RailsViewTest, AnArrowGrowsWithTheDistanceAsFarAsItsNeighboursLeaveRoom) {
    constexpr Vector2I Lone{20, 36}, Beside{37, 36};
    Level.Track(Lone, Direction_N_SE_S);
    Level.Track(Middle, Direction_N_SE_S);
    Level.Track(Beside, Direction_N_SE_S);
    Start();
    const auto scaleAt = [](Vector2I cell) { return PairAt(cell)->Arrow()->Object().LocalScale().x; };
    // Still from the starting camera, which is far enough away for the lone arrow to grow. The
    // other two stand in neighbouring cells and have to keep to a scale of 1.
    EXPECT_GT(scaleAt(Lone), 1.5f);
    EXPECT_FLOAT_EQ(scaleAt(Middle), 1);
    EXPECT_FLOAT_EQ(scaleAt(Beside), 1);

    CameraVC::Main().Object().SetPosition(Vec3(20.5f, 0, 36.5f) - CameraVC::Main().Object().Forward() * 6.0f);
    Step();
    EXPECT_FLOAT_EQ(scaleAt(Lone), 1);

    // The head is the last triangle drawn.
    const ArrowObject& arrow = *PairAt(Lone)->Arrow();
    // Adding a third of each corner gives the middle of the triangle. The cell spans z from 36 to
    // 37, so a value below 36.5 lies in its southern half.
    const std::vector<Vec3>& corners = arrow.Object().Get<MeshRenderer>().SharedMesh()->Positions;
    Vec3 head(0);
    for (std::size_t i = corners.size() - 3; i < corners.size(); ++i)
        head += arrow.Object().ToWorld(corners[i]) / 3.0f;
    EXPECT_LT(head.z, 36.5f) << "the head lies towards the south, away from the shared north end";
}

// Posts stand beside the track here and there, in a pattern fixed by the cell, but never where something is overhead.
TEST_F(RailsViewTest, PostsStandBesideSomeCellsButNeverUnderCover) {
    Start();
    const Vector2I covered{6, 0};
    // Set before the track is built, since the cover has to be known when the piece is made.
    GameCaches::NonSmokeCells.at(static_cast<std::size_t>(IndexOf(covered))) = true;
    for (const int x : {1, 3, covered.X})
        Build({x, 0}, Direction_E_W);

    const auto vertices = [](int x) { return MeshOf(*PairAt({x, 0})->Pieces().at(0)).VertexCount(); };
    // Posts are part of the rail's mesh, so they show as extra vertices. Cell 1 serves as the bare
    // rail; cell 3 must have more, and the covered cell exactly as many.
    EXPECT_GT(vertices(3), vertices(1));
    EXPECT_EQ(vertices(covered.X), vertices(1));
}

TEST_F(RailsViewTest, ARemovedReplicaLeavesNothingAndListensNoMore) {
    Level.Track(Middle, Direction_N_SE_S);
    Start();
    // A copy of the handle, because the slot it came from is gone after the removal and the piece
    // must still be asked whether it lives.
    const Handle<RailsObject> piece = PairAt(Middle)->Pieces().at(0);
    RailsReplica& replica = *RailsReplica::Instance();
    static_cast<IReplicaView&>(replica).ReplicaRemoved(Game::Model());
    // Sends out a notice after the removal. A replica still listening would make a pair for this
    // cell, and the list would not be empty.
    Preview({40, 36}, Direction_E_W);

    EXPECT_FALSE(piece->IsLive());
    EXPECT_TRUE(replica.RailsPairs().empty());
}

TEST_F(RailsViewTest, ShowsAYardWithItsHighlights) {
    Level.Raise({39, 30}, {46, 42}, 1);
    // A main line of sixteen cells with a switch at x = 33 and a crossing at x = 31, to which the
    // side tracks below are joined. It climbs onto the raised ground at its eastern end.
    for (int x = 28; x < 44; ++x)
        Level.Track({x, 36}, x == 33 ? Direction_NE_E_W : x == 31 ? Direction_N_E_S_W : Direction_E_W);
    for (const auto& [cell, mask] : {std::pair(Vector2I(34, 37), Direction_SW_NE),
                                     {{35, 38}, Direction_N_SW},
                                     {{35, 39}, Direction_S_NW},
                                     {{31, 35}, Direction_N_SE},
                                     {{31, 37}, Direction_N_S},
                                     {{32, 34}, Direction_E_NW}})
        Level.Track(cell, mask);
    Start();
    Preview({33, 34}, Direction_E_W);
    Preview({34, 34}, Direction_W_SE);
    // No purse can meet this price, so the screenshots show the previews as unaffordable.
    Drawing().BuildingPrice = INT32_MAX;
    // Six kinds in rows 29 to 34, over three columns, make the 18 planes asserted below. They
    // appear with the notice that the following Preview sends.
    for (int value = 1; value <= 6; ++value)
        for (int x = 37; x < 40; ++x)
            Drawing().CellHilights[IndexOf({x, 28 + value})] = static_cast<CellHilight>(value);
    Preview({35, 33}, Direction_SE_NW);

    const auto& planes = RailsReplica::Instance()->Highlights()->Planes();
    ASSERT_EQ(planes.size(), 18u);
    EXPECT_EQ(planes[0].Color, Color32(0, 128, 191));
    // The planes come row by row, so the first is cell (37,29). Its fourth corner is the
    // north-east one, at 37 + 1 and 29 + 1, and floats 0.125 above the ground.
    EXPECT_EQ(planes[0].Vertices[3], Vec3(38, 0.125f, 30));
    // Flat, raised at one corner, rising northwards, and rising eastwards.
    for (const auto& [plane, southEast] : {std::pair(0, Vec2(0.5f, 0)), {1, {0, 0.5f}}, {2, {0.5f, 1}}, {4, {1, 0.5f}}})
        EXPECT_EQ(planes[plane].UVs[1], southEast) << plane;

    StepSeconds(1);
    SaveScreenshot("rails_far");
    CameraVC::Main().Object().SetPosition(Vec3(35, 0, 35) - CameraVC::Main().Object().Forward() * 20.0f);
    SaveScreenshot("rails");
}

}  // namespace
}  // namespace Branwick
