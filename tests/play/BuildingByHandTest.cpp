// Builds, demolishes and moves the camera through pointer and key events, once as a mouse and once as a finger.
#include "game_state/actions/AddLevelObjectAction.h"
#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/DispatchTrainAction.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "localisation/Locale.h"
#include "platform/core/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "scene/camera/CameraVC.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWClient.h"
#include "support/Player.h"
#include "support/Screenshots.h"
#include "support/app/GameTest.h"
#include "support/app/Levels.h"
#include "support/app/Meadow.h"
#include "track_input/camera/MovableCamera.h"
#include "track_input/painter/BridgePainter.h"
#include "track_input/painter/RailsPainter.h"
#include "track_input/painter/RailsRuntimeUtils.h"

namespace Branwick {
namespace {

using namespace RailsUtils;

using Hand = Player::Device;
constexpr auto Idle = "Modes/Junctions", Rails = "Modes/Rails", Bridge = "Modes/Bridge", Tunnel = "Modes/Tunnel",
               Demolition = "Modes/Destroy";

/// A stub of track, and east of it a valley with ramps at x = 30 and 34 and a hill with ramps at 39 and 44.
/// Two fingers that spread apart around a point, which zooms in by one step.
void SpreadTwoFingers(Vec2 middle) {
    InputFeed::FingerDown(1, middle);
    InputFeed::FingerDown(2, middle + Vec2(20, 0));
    InputFeed::FingerMove(2, middle + Vec2(220, 0));
    InputFeed::FingerUp(2, middle + Vec2(220, 0));
    RuntimeTest::Step(3);
    InputFeed::FingerUp(1, middle);
}

class BuildingByHandTest : public GameTest, public testing::WithParamInterface<Hand> {
protected:
    static constexpr Vector2I Stub{22, 32};

    BuildingByHandTest() {
        Player::Use(GetParam());
        Level.Track(Stub, Direction_E_W);
        Level.Raise({31, 26}, {34, 38}, -1);
        Level.Raise({40, 28}, {44, 37}, 1);
        Level.Raise({41, 29}, {43, 36}, 2);
    }

    void Begin() {
        StartLevel(Level.Model());
        StepSeconds(1.1f);
    }

    static void Choose(const char* tool) { Player::Click(tool); }

    void Draw(Vector2I from, Vector2I to) {
        std::vector<Vec2> points{ScreenPointOf(from)};
        while (from != to)
            points.push_back(ScreenPointOf(from += (to - from).Clamped()));
        Player::Drag(points, 2);
        Step(10);
    }
    void Tap(Vector2I cell) { Draw(cell, cell); }
    void Press(std::string_view button) {
        Player::Click(button);
        Step(10);
    }

    static DirectionMask Track(Vector2I cell) {
        return RailsModelUtils::GetRails(Game::Model().TerrainModel, Game::Model().RailsModel, cell);
    }
    static DirectionMask ActiveRail(Vector2I cell) {
        return RailsModelUtils::GetSingleDirectionRails(Game::Model().TerrainModel, Game::Model().RailsModel, cell,
                                                        false);
    }
    static int Spent() { return Meadow::Money - Game::Model().GeneralModel.Money(); }
    static CellHilight Highlight(Vector2I cell) {
        return Game::Runtime().RailsRuntime.CellHilights.at(
            TerrainModelUtils::GetCellIndex(Game::Model().TerrainModel, cell));
    }
    static Vec3 Eye() { return CameraVC::Main().Object().Position(); }

    /// Drags across the ground from `pressed`, in cells. With a message told, it must show alone and the map hold
    /// still; with none, the drag must move the map.
    static void ExpectADragFromToBeTold(Vec2 pressed, const std::string& told) {
        const Vec3 before = Eye();
        const Vec2 from = ScreenPointOfGround(pressed);
        Player::Drag({from, from + Vec2(60, 30), from + Vec2(120, 60)}, 3);
        StepSeconds(1);
        const std::vector<SceneObject*> popups = Player::FindWidgets("FundsChange");
        if (told.empty()) {
            EXPECT_TRUE(popups.empty());
            EXPECT_GT(glm::distance(Eye(), before), 0.5f) << "a drag on open ground does not move the map";
            return;
        }
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0]->FindInChildren<Label>()->Text(), told);
        EXPECT_LT(glm::distance(Eye(), before), 0.01f) << "the map moved";
    }
    void Picture(std::string_view name) const {
        if (GetParam() == Hand::Mouse)
            SaveScreenshot(name);
    }

    Meadow Level;
};

TEST_P(BuildingByHandTest, ALineWithAJunctionABridgeAndATunnelIsBuiltAndPartlyDemolished) {
    Level.Place("tree", "oak", {27, 32}, 300);
    Begin();
    Choose(Rails);
    Draw(Stub, {29, 32});
    EXPECT_EQ(Player::TextOf("TrackPrice/Value"), "-￥7\u00A0300");
    Picture("building-stroke");
    Press("AcceptTrack");
    EXPECT_EQ(Track({29, 32}), Direction_E_W);
    EXPECT_EQ(Spent(), 7000 + 300);
    EXPECT_EQ(Game::Model().LevelObjectsModel.Objects.Count(), 0);

    Draw({24, 32}, {26, 34});
    Press("AcceptTrack");
    EXPECT_EQ(Track({24, 32}), Direction_NE_E_W);
    EXPECT_EQ(ActiveRail({24, 32}), Direction_E_W);
    int spent = 7300 + 3000;
    EXPECT_EQ(Spent(), spent);

    Choose(Bridge);
    Tap({30, 32});
    Picture("building-bridge");
    Press("AcceptTrack");
    spent += 2000 + 5 * Game::Prefabs().FindBridgeObject("", false)->PricePerCell;
    Choose(Tunnel);
    Tap({44, 32});
    Press("AcceptTrack");
    spent += 2000 + 6 * Game::Prefabs().FindBridgeObject("", true)->PricePerCell;
    Choose(Rails);
    Draw({35, 32}, {38, 32});
    Press("AcceptTrack");
    EXPECT_EQ(Spent(), spent += 2000);
    const BWModel& model = Game::Model();
    for (int x = Stub.X + 3; x <= 45; ++x) {
        const int index = TerrainModelUtils::GetCellIndex(model.TerrainModel, x, 32);
        EXPECT_EQ(Track({x, 32}) | model.RailsModel.Bridges[index] | model.RailsModel.Tunnels[index], Direction_E_W)
            << x;
    }

    Choose(Idle);
    Tap({24, 32});
    EXPECT_EQ(ActiveRail({24, 32}), Direction_W_NE);

    Choose(Demolition);
    Draw({26, 34}, {25, 33});
    Tap({35, 32});
    EXPECT_TRUE(Track({25, 33}).IsEmpty());
    EXPECT_EQ(Track({24, 32}), Direction_E_W);
    EXPECT_EQ(Track({35, 32}), Direction_E_W);
    EXPECT_EQ(Spent(), spent - 1000);
}

TEST_P(BuildingByHandTest, WithoutTheMoneyAStrokeIsDroppedAndABridgeStaysPlanned) {
    Level.Place("dear", "oak", {24, 32}, Meadow::Money - 2999);
    Level.Place("dearer", "oak", {32, 32}, Meadow::Money);
    Begin();
    Choose(Rails);
    Draw(Stub, {25, 32});
    Press("AcceptTrack");
    EXPECT_EQ(RailsPainter::GetPainter(false).Count(), 0);

    Choose(Bridge);
    Tap({30, 32});
    Press("AcceptTrack");
    EXPECT_EQ(BridgePainter::Length(), 7);
    Press("CancelTrack");
    EXPECT_EQ(BridgePainter::Length(), 0);
    EXPECT_EQ(Spent(), 0);
}

TEST_P(BuildingByHandTest, ATapOnTheSameRampPlansItsSpanAgainAfterACancelOrAChangeOfTool) {
    Begin();
    for (const auto& [tool, ramp, length] : {std::tuple{Bridge, Vector2I(30, 32), 7}, {Tunnel, Vector2I(44, 32), 8}}) {
        Choose(tool);
        Tap(ramp);
        ASSERT_EQ(BridgePainter::Length(), length) << tool;
        Press("CancelTrack");
        EXPECT_EQ(BridgePainter::Length(), 0) << tool;
        Tap(ramp);
        EXPECT_EQ(BridgePainter::Length(), length) << tool;

        Choose(Idle);
        EXPECT_EQ(BridgePainter::Length(), 0) << tool;
        Choose(tool);
        Tap(ramp);
        EXPECT_EQ(BridgePainter::Length(), length) << tool;
        Press("CancelTrack");
    }
    EXPECT_EQ(Spent(), 0);
}

TEST_P(BuildingByHandTest, ABatchChargesALinkedGroupOnce) {
    Level.Place("a", "boulder", {20, 28}, 40'000, 3);
    Level.Place("b", "boulder", {21, 28}, 40'000, 3);
    Level.Place("c", "boulder", {22, 28}, 500);
    Level.Place("d", "boulder", {23, 28}, 20'000);
    Begin();
    Choose(Demolition);
    Draw({20, 28}, {23, 28});
    EXPECT_EQ(Player::TextOf("DestroyButtons/Value"), "-￥100\u00A0500");
    Picture("building-demolition");
    Press("AcceptDemolition");
    EXPECT_EQ(Spent(), 0);

    Draw({20, 28}, {22, 28});
    Press("AcceptDemolition");
    EXPECT_EQ(Spent(), 80'500);
    EXPECT_EQ(Game::Model().LevelObjectsModel.Objects.Keys(), std::vector<std::string>{"d"});
}

// The fees of objects demolished side by side were printed over one another, and so were the batch's total and the fee
// of the object under the pointer.
TEST_P(BuildingByHandTest, SumsShownTogetherCoverNoneOfEachOther) {
    for (int x = 20; x <= 24; ++x)
        Level.Place(fmt::format("rock{}", x), "boulder", {x, 28}, 100 * x);
    Begin();
    Choose(Demolition);
    Draw({20, 28}, {24, 28});
    EXPECT_EQ(Player::TextOf("DestroyButtons/Value"), "-￥11\u00A0000");
    const auto areaOf = [](const SceneObject& sum) {
        return sum.FindInChildren<Label>()->Object().Get<Widget>().ScreenRect();
    };
    if (GetParam() == Hand::Mouse) {
        ASSERT_EQ(Player::TextOf("TrackPrice/Value"), "-￥2\u00A0400") << "the pointer rests on the last one";
        EXPECT_FALSE(
            areaOf(Player::GetWidget("TrackPrice/Price")).Overlaps(areaOf(Player::GetWidget("DestroyButtons/Price"))));
    }
    Picture("building-demolition-fees");
    Press("AcceptDemolition");

    const std::vector<SceneObject*> fees = Player::FindWidgets("FundsChange");
    ASSERT_EQ(fees.size(), 5u);
    for (std::size_t one = 0; one < fees.size(); ++one)
        for (std::size_t other = one + 1; other < fees.size(); ++other)
            EXPECT_FALSE(areaOf(*fees[one]).Overlaps(areaOf(*fees[other])))
                << fees[one]->FindInChildren<Label>()->Text() << " and "
                << fees[other]->FindInChildren<Label>()->Text();
    Picture("building-demolished-fees");
}

TEST_P(BuildingByHandTest, MarksFromTheFirstThatTheMoneyNoLongerCoversShowAsUnaffordable) {
    Level.Place("a", "boulder", {20, 28}, 60'000);
    Level.Place("b", "boulder", {21, 28}, 40'000);
    Level.Place("c", "boulder", {22, 28}, 1);
    Begin();
    Choose(Demolition);
    // Back over the first one, which is marked only once.
    Player::Drag({ScreenPointOf({20, 28}), ScreenPointOf({21, 28}), ScreenPointOf({22, 28}), ScreenPointOf({20, 28})},
                 2);
    Step(10);
    EXPECT_EQ(Player::TextOf("DestroyButtons/Value"), "-￥100\u00A0001");

    using enum CellHilight;
    std::vector<CellHilight> shown;
    for (int x = 20; x <= 22; ++x)
        shown.push_back(Game::Runtime().RailsRuntime.CellHilights.at(
            TerrainModelUtils::GetCellIndex(Game::Model().TerrainModel, x, 28)));
    EXPECT_EQ(shown, (std::vector{CanDestroy, CanDestroy, CantDestroy}));
}

TEST_P(BuildingByHandTest, ATapOnAnObjectSwitchesOnlyAJunctionUnderIt) {
    Level.Track({24, 32}, Direction_NE_E_W);
    Level.Place("overJunction", "boulder", {24, 32}, 0);
    Level.Place("overStub", "boulder", Stub, 0);
    Begin();
    const DirectionMask before = ActiveRail({24, 32});
    Tap({24, 32});
    Tap(Stub);
    EXPECT_NE(ActiveRail({24, 32}), before);
    EXPECT_FALSE(RailsModelUtils::GetArrowState(Game::Model().TerrainModel, Game::Model().RailsModel, Stub));
}

TEST_P(BuildingByHandTest, AMouseThatComesOverAnObjectSaysSoInTheLog) {
    if (GetParam() == Hand::Finger)
        GTEST_SKIP() << "a finger does not hover";
    Level.Place("rock", "boulder", {26, 30}, 0);
    Begin();
    Player::MoveTo(ScreenPointOf({20, 30}));
    Player::MoveTo(ScreenPointOf({21, 30}));
    EXPECT_FALSE(WasLogged("PointerEnter"));
    Player::MoveTo(ScreenPointOf({26, 30}));
    EXPECT_TRUE(WasLogged("PointerEnter"));
}

TEST_P(BuildingByHandTest, AJunctionUnderATrainIsNotSwitchedThroughAnObjectEither) {
    StartLevel({.Level = LevelFromSource(R"(size 48
        place station 16,26 face:E as:home stock:4
        place city_1 9,14 wants:Jewelry*9
        track home 34,27
        track 24,27 26,29)")});
    const Vector2I junction(24, 27);
    const BWModel& model = Game::Model();
    const Vec3 centre = TerrainModelUtils::GetCellCenter(model.TerrainModel, junction.X, junction.Y);
    Game::ActionSender().SendAction(ChangeGameStatusAction{.IsPaused = false});
    Game::ActionSender().SendAction(DispatchTrainAction{"home"});
    const int index = TerrainModelUtils::GetCellIndex(model.TerrainModel, junction);
    ASSERT_TRUE(StepUntil([&] { return model.RailsModel.BlockedCells.Contains(index); }, 3000));
    Game::ActionSender().SendAction(ChangeGameStatusAction{.IsPaused = true});
    Game::GameCanvasVC().TrainsLayer->SetActive(false);

    const DirectionMask before = ActiveRail(junction);
    Tap(junction);
    EXPECT_EQ(ActiveRail(junction), before);
    Game::ActionSender().SendAction(AddLevelObjectAction{.PrefabId = "boulder", .Position = centre});
    ASSERT_EQ(model.LevelObjectsModel.Objects.Count(), 3);
    Tap(junction);
    EXPECT_EQ(ActiveRail(junction), before);
}

TEST_P(BuildingByHandTest, AStrokeThatEndsBesideTheHudCanStillBeAccepted) {
    // Under the clock, and under the depot.
    for (const Vec2& nearHud : {Vec2(640, 590), Vec2(1200, 480)}) {
        Begin();
        const Vector2I end = TerrainModelUtils::GetCell(MovableCamera::GroundAt(nearHud).value());
        const Vector2I start = end - Vector2I(0, 3);
        Level.Track(start, Direction_N_S);
        Begin();
        Choose(Rails);
        Draw(start, end);
        Picture(fmt::format("building-beside-hud-{}", nearHud.x));
        Press("AcceptTrack");
        EXPECT_EQ(Spent(), 3000);
    }
}

// Rails reach the edge of their cell, so a player aiming at the end of a line often presses in the cell beyond it; on
// a bridge the press lands on the ramp, an object over the ground.
TEST_P(BuildingByHandTest, APressThatMissesTheEndOfALineByLessThanACellStillStartsFromIt) {
    Begin();
    Choose(Bridge);
    Tap({30, 32});
    Press("AcceptTrack");
    Choose(Rails);
    for (const auto& [pressed, towards, first] : {
             std::tuple{Vec2(23.3f, 32.7f), Vector2I(25, 32), Stub},    // just past the stub's end
             {Vec2(23.85f, 32.1f), Vector2I(25, 32), Stub},             // near the far corner of the next cell
             {Vec2(21.2f, 32.85f), Vector2I(19, 32), Stub},             // past its other end
             {Vec2(30.5f, 32.4f), Vector2I(27, 32), Vector2I(29, 32)},  // on the bridge's ramp
         }) {
        std::vector<Vec2> points{ScreenPointOfGround(pressed)};
        for (Vector2I cell = first; cell != towards;)
            points.push_back(ScreenPointOf(cell += (towards - cell).Clamped()));
        Player::Drag(points, 2);
        Step(10);
        const std::vector<Vector2I>& path = RailsPainter::GetPainter(false).Path();
        ASSERT_GE(path.size(), 2u) << pressed.x << "," << pressed.y;
        EXPECT_EQ(path.front(), first) << pressed.x << "," << pressed.y;
        EXPECT_EQ(path.back(), towards) << pressed.x << "," << pressed.y;
        Press("CancelTrack");
    }

    // A press just past the end, in the cell where the last stroke ended, and a drag that stays in it.
    Draw(Stub, {23, 32});
    Press("CancelTrack");
    Player::Drag({ScreenPointOfGround(Vec2(23.3f, 32.6f)), ScreenPointOfGround(Vec2(23.7f, 32.4f))}, 3);
    Step(10);
    EXPECT_EQ(RailsPainter::GetPainter(false).Path(), (std::vector<Vector2I>{Stub, {23, 32}}));
    Press("CancelTrack");

    // Further off, a press is on bare ground, and starts nothing.
    Player::Drag({ScreenPointOfGround(Vec2(24.7f, 32.5f)), ScreenPointOf(Vector2I(26, 32))}, 4);
    Step(10);
    EXPECT_EQ(RailsPainter::GetPainter(false).Count(), 0);
}

// A stroke whose last rail would run into the side of a line, or a station's track seen from the corner, looks joined,
// is built so and sends the first train off its end. It stops a cell short until it is dragged on into the line.
TEST_P(BuildingByHandTest, AStrokeThatDoesNotJoinTheTrackAheadStopsACellShortOfIt) {
    for (int y = 29; y <= 35; ++y)
        Level.Track({27, y}, Direction_N_S);
    Begin();
    Choose(Rails);
    Draw(Stub, {26, 32});
    EXPECT_EQ(RailsPainter::GetPainter(false).Path().back(), Vector2I(25, 32));
    EXPECT_EQ(Highlight({25, 32}), CellHilight::StoppedShort) << "where the stroke stops is not marked";
    Picture("building-stopped-short");
    Draw({26, 32}, {27, 32});
    EXPECT_EQ(std::ranges::count(Game::Runtime().RailsRuntime.CellHilights, CellHilight::StoppedShort), 0)
        << "a stroke that joins is marked as stopped short";
    Press("AcceptTrack");
    EXPECT_EQ(Track({26, 32}), Direction_E_W);
    EXPECT_EQ(Track({27, 32}), Direction_N_S | Direction_E_W);

    // Run diagonally at a straight, the rail's end would touch it at a corner.
    Draw({24, 32}, {26, 34});
    EXPECT_EQ(RailsPainter::GetPainter(false).Path().back(), Vector2I(25, 33));
    Press("CancelTrack");
}

// A hand that drags along a row and then up a column turns square inside the corner cell, where no rail can, and the
// stroke used to run on past the corner and end beside the line it was aimed at. It must reach the line's end, also
// when the hand lets go in the cell just before it. Points are on the ground, in cells, and miss the middles.
TEST_P(BuildingByHandTest, AnLShapedDragThatTurnsInsideOneCellReachesTheEndItWasAimedAt) {
    // Two short lines ending at (27, 35), open to the south, and at (25, 29), open to the north.
    for (const Vector2I cell : {Vector2I(27, 35), Vector2I(27, 36), Vector2I(25, 29), Vector2I(25, 28)})
        Level.Track(cell, Direction_N_S);
    Begin();
    Choose(Rails);
    struct Case {
        const char* Name;
        Vector2I Front;
        Direction Into;
        /// x and y of each point in turn.
        std::vector<float> Points;
    };
    for (const auto& [name, front, into, points] : {
             Case{"up into the end",
                  {27, 34},
                  Direction::N,
                  {22.3f, 32.7f, 23.6f, 32.4f, 24.5f, 32.6f, 25.4f, 32.5f, 26.6f, 32.4f, 27.5f, 32.55f, 27.45f, 33.5f,
                   27.6f, 34.4f, 27.5f, 35.4f}},
             Case{"let go before the end",
                  {27, 34},
                  Direction::N,
                  {22.6f, 32.2f, 23.5f, 32.6f, 24.6f, 32.4f, 25.5f, 32.5f, 26.4f, 32.6f, 27.55f, 32.4f, 27.4f, 33.55f,
                   27.5f, 34.45f}},
             Case{
                 "down a short leg",
                 {25, 30},
                 Direction::S,
                 {22.4f, 32.3f, 23.5f, 32.5f, 24.45f, 32.6f, 25.5f, 32.45f, 25.6f, 31.5f, 25.45f, 30.5f, 25.5f, 29.6f}},
             Case{"quickly, past a cell",
                  {25, 30},
                  Direction::S,
                  {22.4f, 32.6f, 23.6f, 32.5f, 25.45f, 32.55f, 25.5f, 31.4f, 25.55f, 29.45f}},
         }) {
        SCOPED_TRACE(name);
        std::vector<Vec2> screen;
        for (std::size_t i = 0; i + 1 < points.size(); i += 2)
            screen.push_back(ScreenPointOfGround({points[i], points[i + 1]}));
        Player::Drag(screen, 3);
        Step(10);
        const std::vector<Vector2I>& path = RailsPainter::GetPainter(false).Path();
        ASSERT_GE(path.size(), 2u);
        EXPECT_EQ(path.front(), Stub);
        EXPECT_TRUE(std::ranges::count(path, front) == 1 &&
                    RailsRuntimeUtils::GetBuildingRails(front, Game::Model().TerrainModel).Contains(into))
            << "the stroke ends at " << path.back().ToString() << " and does not run into the line";
        Press("CancelTrack");
    }
}

// A press that can start no stroke used to move the map instead, and said nothing. On track, or beside it, it says why
// and holds the map still; on open ground it still moves the map.
TEST_P(BuildingByHandTest, APressThatStartsNoStrokeSaysWhyAndLeavesTheMapStill) {
    // The stub stands alone on a ledge between cliffs: no rail can leave it.
    Level.Raise({10, 34}, {30, 40}, 2);
    Level.Raise({10, 24}, {30, 31}, 2);
    Level.Raise({23, 32}, {30, 33}, 2);
    Level.Raise({10, 32}, {21, 33}, 2);
    Begin();
    // Seen from the whole level's height the map has nowhere to move.
    for (int notch = 0; notch < 4; ++notch)
        Player::TurnWheel(ScreenPointOf(Stub), 1);
    StepSeconds(6);
    Choose(Rails);
    struct Case {
        Vec2 Pressed;
        std::string Told;
    };
    for (const auto& [pressed, told] : {Case{{22.5f, 32.5f}, Locale::TrackGoesNoFurther()},
                                        Case{{22.5f, 33.6f}, Locale::StartOnTrackEnd()}, Case{{16.5f, 20.5f}, ""}}) {
        SCOPED_TRACE(told);
        ExpectADragFromToBeTold(pressed, told);
        EXPECT_EQ(RailsPainter::GetPainter(false).Count(), 0);
        if (told == Locale::TrackGoesNoFurther())
            Picture("building-goes-no-further");
        StepSeconds(3);
        ASSERT_FALSE(Player::Sees("FundsChange"));
    }
}

// A span is planned by a tap on a highlighted ramp. A press in or beside the valley that plans none, as a drag across
// it would begin, is told where to tap instead of moving the map; one on open ground still moves it.
TEST_P(BuildingByHandTest, APressByTheRampsThatPlansNoSpanSaysWhereToTap) {
    Begin();
    for (int notch = 0; notch < 4; ++notch)
        Player::TurnWheel(ScreenPointOf(Stub), 1);
    StepSeconds(6);
    Choose(Bridge);
    for (const auto& [pressed, told] :
         {std::pair{Vec2(32.5f, 28.5f), Locale::TapHighlightedTile()}, {Vec2(16.5f, 20.5f), std::string()}}) {
        SCOPED_TRACE(told);
        ExpectADragFromToBeTold(pressed, told);
        EXPECT_EQ(BridgePainter::Length(), 0);
        StepSeconds(3);
    }
}

// The accept and cancel buttons and the price stand aside from the stroke's end, whichever way it runs, so that the
// player can see where it ends and what it meets.
TEST_P(BuildingByHandTest, TheButtonsAndThePriceLeaveTheEndOfAStrokeAndTheCellAheadInSight) {
    Level.Track({22, 26}, Direction_N_S);
    Level.Track({22, 35}, Direction_N_S);
    Begin();
    Choose(Rails);
    for (const auto& [zoom, from, to] : {std::tuple{0, Stub, Vector2I(27, 32)},
                                         {0, Stub, Vector2I(17, 32)},
                                         {0, Vector2I(22, 26), Vector2I(22, 23)},
                                         {0, Vector2I(22, 35), Vector2I(22, 38)},
                                         {0, Stub, Vector2I(26, 36)},
                                         {3, Stub, Vector2I(25, 32)},
                                         {0, Vector2I(22, 35), Vector2I(22, 37)},
                                         {0, Stub, Vector2I(20, 30)}}) {
        SCOPED_TRACE(to.ToString());
        for (int notch = 0; notch < zoom; ++notch)
            Player::TurnWheel(ScreenPointOf(Stub), 1);
        StepSeconds(zoom > 0 ? 6 : 0);
        Draw(from, to);
        const std::vector<Vector2I>& path = RailsPainter::GetPainter(false).Path();
        ASSERT_EQ(path.back(), to);
        const Vector2I step = to - path[path.size() - 2];
        for (const char* panel : {"AcceptTrack", "CancelTrack", "TrackPrice/Price"}) {
            const Rect box = Player::GetWidget(panel).Get<Widget>().ScreenRect();
            for (const Vector2I cell : {to, to + step, to + step * 2, to + step * 3})
                EXPECT_FALSE(box.Contains(ScreenPointOf(cell))) << panel << " covers " << cell.ToString();
        }
        Press("CancelTrack");
    }
}

TEST_P(BuildingByHandTest, TrackUnderABridgeIsDemolishedWithoutATrace) {
    Level.Track({32, 32}, Direction_N_S);
    Begin();
    Choose(Bridge);
    Tap({30, 32});
    Press("AcceptTrack");
    ASSERT_EQ(Track({32, 32}), Direction_N_S);

    Choose(Demolition);
    InputFeed::KeyDown(KeyCode::LeftShift);
    Tap({32, 32});
    EXPECT_TRUE(Track({32, 32}).IsEmpty());
}

// While the pointer marks an object for demolition, the panel shows its fee, which marking it must not hide.
TEST_P(BuildingByHandTest, DemolitionShowsTheFeeOfTheObjectUnderThePointer) {
    Level.Place("oak", "oak", {26, 35}, 700);
    Begin();
    Choose(Demolition);
    Player::PressAt(ScreenPointOf({26, 35}));
    Step(4);
    ASSERT_TRUE(Player::Sees("TrackPrice/Price"));
    EXPECT_EQ(Player::TextOf("TrackPrice/Price"), "-￥700");
    Player::Release();
}

TEST_P(BuildingByHandTest, AStrokeDoesNotOutliveItsLevel) {
    Begin();
    Choose(Rails);
    Draw(Stub, {26, 32});
    Begin();
    EXPECT_EQ(RailsPainter::GetPainter(false).Count(), 0);
    Choose(Rails);
    Draw(Stub, {20, 32});
    Press("AcceptTrack");
    EXPECT_EQ(Spent(), 2000);
}

TEST_P(BuildingByHandTest, TheCameraZoomsAndStaysWhereItIsDragged) {
    Begin();
    const Vec2 middle = Screen::Size() / 2.0f;
    const float headHeight = Eye().y;
    if (GetParam() == Hand::Mouse)
        InputFeed::MouseMove(middle);
    for (int round = 0; round < 4; ++round) {
        if (GetParam() == Hand::Mouse) {
            InputFeed::Wheel({0, 1});
        } else {
            SpreadTwoFingers(middle);
        }
        Step(5);
    }
    StepSeconds(2);
    EXPECT_LT(Eye().y, headHeight - 5);

    // A quick drag, already well past the threshold when it is first seen, still carries the ground that was pressed.
    const Vec3 grabbed = MovableCamera::GroundAt(middle).value();
    Player::Drag({middle, middle + Vec2(40, 0)}, 1);
    StepSeconds(2);
    EXPECT_NEAR(CameraVC::Main().WorldToScreen(grabbed).x, middle.x + 40, 2);

    const Vec3 before = Eye();
    InputFeed::KeyDown(KeyCode::D);
    Step(10);
    EXPECT_NEAR(glm::dot(Eye() - before, CameraVC::Main().Object().Right()), 1, 0.05f);
}

// From a phone held upright to 21:9: the level fills the width between the depot and the tools, a zoom takes the same
// share of the way down, and the ground stays under the pointer, even where the screen reaches past the terrain.
TEST_P(BuildingByHandTest, EveryScreenShapeZoomsAndPans) {
    Begin();
    for (const Vec2& shape : {Vec2(800, 1000), Vec2(720, 1560), Vec2(2560, 1080), Vec2(1024, 768)}) {
        SCOPED_TRACE(fmt::format("{}x{}", shape.x, shape.y));
        Screen::Resize(static_cast<int>(shape.x), static_cast<int>(shape.y));
        Step(2);
        const Vec2 middle = Screen::Size() / 2.0f;
        const float headHeight = Eye().y;
        const auto onScreen = [](std::size_t corner) {
            return Vec2(CameraVC::Main().WorldToScreen(CameraVC::SafeAreaCorners[corner]));
        };
        for (std::size_t corner = 0; corner < 4; ++corner)
            EXPECT_TRUE((Rect{Vec2(-1), shape + 1.0f}.Contains(onScreen(corner)))) << "corner " << corner;
        EXPECT_GT(onScreen(2).x - onScreen(3).x, 0.65f * std::min(shape.x, shape.y * 16 / 9));

        for (int round = 0; round < 4; ++round) {
            if (GetParam() == Hand::Mouse) {
                Player::TurnWheel(middle, 1);
            } else {
                SpreadTwoFingers(middle);
                Step(5);
            }
        }
        StepSeconds(2);
        EXPECT_LT(Eye().y, 0.93f * headHeight);

        const Vec3 grabbed = MovableCamera::GroundAt(middle).value();
        Player::Drag({middle, middle + Vec2(15, 0), middle + Vec2(25, 30)}, 1);
        StepSeconds(2);
        EXPECT_LT(glm::distance(Vec2(CameraVC::Main().WorldToScreen(grabbed)), middle + Vec2(25, 30)), 3);
    }
}

INSTANTIATE_TEST_SUITE_P(, BuildingByHandTest, testing::Values(Hand::Mouse, Hand::Finger),
                         [](const auto& info) { return info.param == Hand::Mouse ? "Mouse" : "Finger"; });

}
}
