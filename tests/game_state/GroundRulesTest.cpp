/*
 * Checks the rules for terrain, placed objects, flooding, production exits and the depot by
 * calling free functions on a small model and comparing the results with worked numbers. The tests
 * edit the model directly and then ask a rule, so no game loop runs in between. Some answers also
 * pass through GameCaches, shared state outside the model: in play a changed corner shows only
 * after ForgetSurfaceAround, and a moved water level only after RecalculateFloodedCells. Corner
 * heights are stored as whole levels of half a unit, so level 2 stands at height 1.
 */
#include "RulesFixture.h"

#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TrainModelUtils.h"

#include <climits>
#include <limits>

namespace Branwick {

using namespace TerrainModelUtils;
using namespace LevelObjectModelUtils;
using Cells = std::vector<Vector2I>;

using GroundRules = RulesFixture;

TEST_F(GroundRules, ReadsOutsideTheTerrainAreNeutralOrClamped) {
    // Cell (-3, 500) clamps to (0, 71), where the 9 lies. The negative texture stored in cell 0 is
    // read as 0.
    terrain.TextureIndices.SetAt(Index({0, 71}), 9);
    terrain.TextureIndices.SetAt(0, -4);
    EXPECT_EQ(GetTextureIndex(terrain, -3, 500), 9);
    EXPECT_EQ(GetTextureIndex(terrain, 0, 0), 0);
    EXPECT_EQ(GetCellIndex(terrain, 72, 0), -1);
    // Cells come from rounding down, not from cutting off the fraction: -0.5 belongs to cell -1,
    // and cutting would put it in the valid cell 0.
    EXPECT_EQ(GetCell(-0.5f, 2.9f), Vector2I(-1, 2));
    // The far corner of a cell lies one further on, and one past INT_MAX overflows, so the cell
    // has to be found outside before its corners are looked up.
    EXPECT_EQ(GetSurfaceLevels(terrain, Vector2I(INT_MAX, INT_MAX)), Vector4I());
}

TEST_F(GroundRules, HeightBlendsTheCornersOfACell) {
    // Only the far corner is raised, by 2 levels or 1 unit. In the middle it weighs 0.5 * 0.5 =
    // 0.25; at (0.75, 0.25) inside the cell it weighs 0.1875.
    SetCorners({4, 7}, {0, 0, 0, 2});
    SetCorners({71, 20}, {0, 6, 0, 6});
    EXPECT_EQ(GetMeshHeight(terrain, 4.5f, 7.5f), 0.25f);
    EXPECT_EQ(GetMeshHeight(terrain, 4.75f, 7.25f), 0.1875f);
    EXPECT_EQ(GetPointOnSurface(terrain, 72, 20), Vec3(72, 3, 20));

    // Off the terrain the nearest edge cell carries on.
    SetCorners({0, 0}, {2, 2, 2, 2});
    // A point at z 74.5 is pulled back to the edge at z 72, halfway between levels 4 and 8: level
    // 6, height 3.
    SetCorners({10, 71}, {0, 0, 4, 8});
    for (const auto& [x, z, height] :
         {std::tuple(-0.5f, -0.5f, 1.0f), {-3, 0.5f, 1}, {10.5f, 74.5f, 3}, {-1e9f, 1e9f, 0}})
        EXPECT_EQ(GetMeshHeight(terrain, x, z), height) << x << ", " << z;
}

TEST_F(GroundRules, TheSurfaceCacheIsTrustedOnlyInPlayAndOnlyForRealCells) {
    // The index of (-3, 6) is that of (70, 5).
    SetCorners({70, 5}, {1, 2, 3, 4});
    EXPECT_EQ(GetSurfaceLevels(terrain, Vector2I(-3, 6)), Vector4I());
    EXPECT_EQ(GetSurfaceLevels(terrain, Vector2I(70, 5)), Vector4I(1, 2, 3, 4));

    // The corner changes behind the cache, so the old 4 is returned until the vertex is forgotten.
    // Vertex (71, 6) is the far corner of cell (70, 5), so forgetting around it reaches this cell.
    SetCorners({70, 5}, {1, 2, 3, 5});
    EXPECT_EQ(GetSurfaceLevels(terrain, Vector2I(70, 5)).W, 4);
    GameCaches::ForgetSurfaceAround(terrain, {71, 6});
    EXPECT_EQ(GetSurfaceLevels(terrain, Vector2I(70, 5)).W, 5);

    // While editing, the new level shows at once without ForgetSurfaceAround.
    host->Editing = true;
    SetCorners({70, 5}, {1, 2, 3, 6});
    EXPECT_EQ(GetSurfaceLevels(terrain, Vector2I(70, 5)).W, 6);
}

TEST_F(GroundRules, AFootprintTurnsScalesAndStaysOnTheTerrain) {
    LevelObjectModel& object = AddObject("Any", {3, 5});
    const auto footprint = [&](float rotation, float scale, bool freeRotation = false) {
        object.Rotation.SetV(rotation);
        object.Scale.SetV(scale);
        return GetAffectedCells(object, {.Width = 2, .Height = 1, .FreeRotation = freeRotation}, terrain);
    };
    EXPECT_EQ(footprint(0, 1), (Cells{{3, 5}, {4, 5}}));
    EXPECT_EQ(footprint(90, 1), (Cells{{3, 5}, {3, 6}}));
    EXPECT_EQ(footprint(90, 1, true), (Cells{{3, 5}, {4, 5}}));
    // At 1.5 the two-cell side gains a cell at both ends, while the one-cell side gains none.
    EXPECT_EQ(footprint(0, 1.5f), (Cells{{2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    // A huge scale must be clipped to the 72 by 72 terrain before cells are listed. NaN, for which
    // every ordering test is false, must yield no cells.
    EXPECT_EQ(footprint(0, 1e30f).size(), 72u * 72);
    EXPECT_EQ(footprint(0, std::numeric_limits<float>::quiet_NaN()), Cells{});
}

TEST_F(GroundRules, PlacementSnapsAsFarAsTheTemplateAsks) {
    // Halves go up to the next quarter turn: 45 becomes 90, and 315 becomes 360, which wraps to 0.
    // -100 goes to -90 and comes back as 270.
    for (const auto& [angle, snapped] :
         {std::pair(-30.f, 0.f), {44.9f, 0}, {45, 90}, {-100, 270}, {315, 0}, {900, 180}})
        EXPECT_EQ(NormalizeAngle(angle, {}), snapped) << angle;
    EXPECT_EQ(NormalizeAngle(123.4f, {.FreeRotation = true}), 123.4f);

    // The point is the middle of the object: taking half its size from (5.3, 7.8) leaves (4.3,
    // 7.3), and the nearest cell is (4, 7).
    const GridPlacement onGrid = GetBestPosition(terrain, {.Width = 2, .Height = 1}, {5.3f, 9, 7.8f}, 0, true);
    EXPECT_EQ(onGrid.Cell, Vector2I(4, 7));
    EXPECT_EQ(onGrid.Offset, Vec3(0));

    const LevelObjectParameters loose{.Width = 2, .Height = 1, .PlacementTolerance = 0.25f};
    // Turned by 90, the object covers one cell in x and two in z, so its middle on cell (5, 7) is
    // (5.5, 8), and the point is 0.25 short on both axes. The result fits a limit of the tolerance
    // times half the side: 0.125 in x, 0.25 in z. GetPosition adds the offset to the same middle,
    // so x becomes 5.375, not 5.25.
    const GridPlacement turned = GetBestPosition(terrain, loose, {5.25f, 9, 7.75f}, 90, false);
    EXPECT_EQ(turned.Cell, Vector2I(5, 7));
    EXPECT_EQ(turned.Offset, Vec3(-0.125f, 9, -0.25f));
    EXPECT_EQ(GetPosition(terrain, loose, turned.Cell, 90, turned.Offset), Vec3(5.375f, 9, 7.75f));
    EXPECT_EQ(GetPosition(terrain, {.Width = 3, .Height = 1, .IsBridge = true}, {10, 20}, 180, {}),
              Vec3(11.5f, 0.035f, 20.5f));
}

TEST_F(GroundRules, ObjectsBlockOrGiveWayByTheirTemplateOrTheirOwnSettings) {
    AddObject("Tree", {1, 0});
    AddObject("Boulder", {2, 0});
    AddObject("BridgePiece", {3, 0});
    AddObject("Unknown", {4, 0});
    // CustomSettings puts the object's own parameters, the default ones from AddObject, before its
    // template's, so this boulder can be deleted while the one in cell 2 blocks.
    AddObject("Boulder", {5, 0}).CustomSettings.SetV(true);
    LevelObjectModel& water = AddObject("Water", {6, 0});

    EXPECT_EQ(GetBlockedCells(model, controller), std::vector{2});
    EXPECT_EQ(GetDeletableCells(model, controller), (std::vector{1, 5}));
    EXPECT_EQ(GetObjectsOnCells(model, controller, Cells{{4, 0}, {6, 0}, {9, 3}}), std::vector{&water});
}

TEST_F(GroundRules, WaterTakesTheTrackBelowItAndGivesFixedTrackBack) {
    const Vector2I wet(10, 10), dry(13, 10), spared(10, 13), fixed(13, 13);
    // The lowest corner decides: here level 2 is height 1, under the water at 1.2, while the dry
    // cell starts at 1.5.
    SetCorners(wet, {2, 3, 3, 3});
    SetCorners(dry, {3, 3, 4, 3});
    for (const Vector2I cell : {wet, dry, spared, fixed})
        rails.Rails.SetAt(Index(cell), RailsUtils::Direction_N_S);
    rails.Undeletable.SetAt(Index(fixed), RailsUtils::Direction_N_S);
    GameCaches::NonFlooodable[std::size_t(Index(spared))] = true;
    const auto cellsWithTrack = [&] {
        Cells cells{wet, dry, spared, fixed};
        std::erase_if(cells, [&](Vector2I cell) { return rails.Rails[Index(cell)].IsEmpty(); });
        return cells;
    };

    LevelObjectModel& water = AddObject("Water", {10, 10});
    water.Offset.SetV({0, 1.2f, 0});
    RecalculateFloodedCells(model, controller);
    EXPECT_EQ(cellsWithTrack(), (Cells{dry, spared}));
    EXPECT_TRUE(GameCaches::IsNotBuildable(Index(wet)));

    // When the water falls, the track recorded in Undeletable returns; the ordinary track of the
    // wet cell stays lost.
    water.Offset.SetV({0, -1, 0});
    RecalculateFloodedCells(model, controller);
    EXPECT_EQ(cellsWithTrack(), (Cells{dry, spared, fixed}));
    EXPECT_FALSE(GameCaches::IsNotBuildable(Index(wet)));
}

TEST_F(GroundRules, ExitsAndBarriersTurnWithTheirProduction) {
    controller.Configuration.LevelObjectParameters["Mine"] = {.Width = 4, .Height = 3};
    LevelObjectModel& mine = AddObject("Mine", {10, 20});
    model.LevelObjectsModel.Productions.Add(mine.Id.V(), std::make_shared<ProductionModel>());

    // N points to larger z. The barrier lies on the side named by In: unturned, the mine covers z
    // 20 to 22 and the S barrier runs along z 19; turned by 90, that side becomes W and the
    // barrier stands at x 9.
    const struct {
        float Rotation;
        Vector2I Dispatch;
        Direction In;
        Vector2I BarrierStart, BarrierEnd;
    } cases[] = {
        {0, {11, 21}, Direction::S, {10, 19}, {14, 19}},
        {90, {11, 22}, Direction::W, {9, 20}, {9, 23}},
        {180, {12, 21}, Direction::N, {10, 23}, {14, 23}},
        {270, {11, 21}, Direction::E, {14, 20}, {14, 23}},
    };
    for (const auto& expected : cases) {
        mine.Rotation.SetV(expected.Rotation);
        const auto dispatch = ProductionModelUtils::GetDispatchPosition(model, controller, mine.Id.V()).value();
        const auto barrier = ProductionModelUtils::GetCustomsBlockedCells(model, controller, mine.Id.V()).value();
        EXPECT_EQ(std::pair(dispatch.Cell, dispatch.InDirection), std::pair(expected.Dispatch, expected.In));
        EXPECT_EQ(std::pair(barrier.Start, barrier.End), std::pair(expected.BarrierStart, expected.BarrierEnd));
        EXPECT_EQ(ProductionModelUtils::GetArrivedProduction(model, controller, expected.Dispatch), mine.Id.V());
    }
    EXPECT_EQ(ProductionModelUtils::GetArrivedProduction(model, controller, {0, 0}), std::nullopt);
}

TEST_F(GroundRules, TheDepotOffersItsWaitingTrainsInTurn) {
    TrainsModel& depot = model.TrainsModel;
    for (const int id : {4, 0, 1, 2, 3})
        depot.Trains.Add(id, std::make_shared<TrainModel>("Engine1"));
    depot.Trains[1].Engine.IsDispatched.SetV(true);
    depot.Trains[2].IsBroken.SetV(true);
    depot.Trains[3].IsSpecial.SetV(true);

    EXPECT_EQ(TrainModelUtils::NextTrainId(depot, 0, false), 4);
    // With true the broken train 2 is offered as well; with false the search passes 1, 2 and 3 and
    // reaches 4.
    EXPECT_EQ(TrainModelUtils::NextTrainId(depot, 0, true), 2);
    EXPECT_EQ(TrainModelUtils::NextTrainId(depot, 4, true), 0);
    EXPECT_EQ(TrainModelUtils::GarageTrainsCount(depot), 4);
    // Only train 0 still qualifies, and -1 rather than 0 says that there is no other.
    depot.Trains.Remove(4);
    EXPECT_EQ(TrainModelUtils::NextTrainId(depot, 0, false), -1);
}

}
