/*
 * Drives the gamepad selection by direct calls, with no pad attached. Items are registered under a
 * mode, beginning the mode highlights one of them, a step with a stick tilt moves the highlight,
 * and an action goes to the highlighted item. The selection is reached through static calls, so
 * cases within a test share it and have to clear it between them.
 */
#include "track_input/gamepad/GamepadSelection.h"

#include "game_state/model/BWModel.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/templates/GamePrefabs.h"
#include "support/app/RunningLevelTest.h"
#include "track_input/gamepad/CellSelectables.h"
#include "track_input/gamepad/GamepadTargets.h"

namespace Branwick {
namespace {

using Mode = GamepadSelection::SelectionMode;

// Records what the selection does to it, so a test can place it at any point and read back the
// highlight and the number of actions.
struct Spot final : Component, ISelectableWithGamepad {
    bool Selected() const override { return IsSelected; }
    void SetSelected(bool selected) override { IsSelected = selected; }
    Vec2 Position() const override { return Point; }
    void OnGamepadAction(bool) override { ++Actions; }
    bool Active() const override { return IsActive; }

    Vec2 Point;
    bool IsActive = true;
    bool IsSelected = false;
    int Actions = 0;
};

class GamepadSelectionTest : public RunningLevelTest {
protected:
    static Spot& AddSpot(Vec2 point, bool active = true) {
        Spot& spot = SceneObject::Create("Spot").Add<Spot>();
        spot.Point = point;
        spot.IsActive = active;
        GamepadSelection::RegisterSelectable(Mode::Trains, spot);
        return spot;
    }
    static Vec2 Polar(float degrees, float distance) {
        return distance * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    }
    // The cast to a reference throws if the highlighted item is not a cell, and something must be
    // highlighted before this is called.
    static int HighlightedCell() {
        return dynamic_cast<CellSelectable&>(*GamepadSelection::LastSelected(GamepadSelection::Mode())).CellIndex();
    }
};

TEST_F(GamepadSelectionTest, TheStickPrefersWhatLiesStraightAhead) {
    Play("");
    // At 45 degrees aside, a spot 70 away loses to one 100 straight ahead, but at 60 it wins. The
    // other cases bracket a reach at which tilt times the cosine of the angle is one half: full
    // tilt takes 59 degrees (0.515) and refuses 61 (0.485), while a tilt of 0.8 takes 50 (0.514)
    // and refuses 53 (0.481).
    const struct {
        float Tilt;
        std::vector<Vec2> Others;
        Vec2 Expected;
    } cases[] = {
        {1, {Polar(45, 70), {100, 0}}, {100, 0}}, {1, {Polar(45, 60), {100, 0}}, Polar(45, 60)},
        {1, {Polar(61, 10), {-5, 0}}, {0, 0}},    {1, {Polar(59, 10)}, Polar(59, 10)},
        {0.8f, {Polar(53, 10)}, {0, 0}},          {0.8f, {Polar(50, 10)}, Polar(50, 10)},
    };
    for (const auto& [tilt, others, expected] : cases) {
        GamepadSelection::ForgetSelectables();
        Spot& start = AddSpot({0, 0});
        // The mode begins while the start is the sole item, which makes it the highlighted one
        // whatever is added later.
        GamepadSelection::BeginSelectionMode(Mode::Trains);
        // The nearest spot straight ahead is inactive, so it must be passed over in every case.
        AddSpot({1, 0}, false);
        for (const Vec2& point : others)
            AddSpot(point);

        GamepadSelection::Step({tilt, 0});

        EXPECT_EQ(GamepadSelection::LastSelected(Mode::Trains)->Position(), expected);
        EXPECT_EQ(start.IsSelected, expected == start.Point);
    }
}

TEST_F(GamepadSelectionTest, AModeStartsInTheMiddleOrWhereItWasLeftAndOutlivesItsItems) {
    Play("");
    AddSpot({900, 0}, false);
    GamepadSelection::BeginSelectionMode(Mode::Trains);
    EXPECT_EQ(GamepadSelection::LastSelected(Mode::Trains), nullptr);
    EXPECT_TRUE(Game::Model().GeneralModel.IsPaused.V());

    Spot& left = AddSpot({0, 0});
    Spot& middle = AddSpot({40, 0});
    Spot& right = AddSpot({100, 0});
    // Of 0, 40 and 100 the middle one is 40. The inactive spot at 900 must not count, or it would
    // pull the middle towards 100.
    GamepadSelection::BeginSelectionMode(Mode::Trains);
    EXPECT_TRUE(middle.IsSelected);

    GamepadSelection::Step({1, 0});
    GamepadSelection::EndSelectionMode();
    EXPECT_FALSE(right.IsSelected || Game::Model().GeneralModel.IsPaused.V());
    GamepadSelection::BeginSelectionMode(Mode::Trains);
    EXPECT_TRUE(right.IsSelected);

    // The remembered item is destroyed too, so the action must reach nothing, and the next start
    // falls back to the one item left.
    right.Object().Destroy();
    middle.Object().Destroy();
    Step();
    GamepadSelection::Act(false);
    GamepadSelection::BeginSelectionMode(Mode::Trains);
    EXPECT_TRUE(left.IsSelected);
    EXPECT_EQ(left.Actions, 0);
}

TEST_F(GamepadSelectionTest, TheGridsOfferTrackEndsAndWhatCanBeDemolished) {
    Play("funds 9000\ntrack 20,20 24,20\nplace oak 30,30 as:tree fee:700");
    RailsRuntime::ShowBuildingGrid(false);
    GamepadTargets::OfferStartPoints();
    GamepadSelection::BeginSelectionMode(Mode::RailStartPoint);
    EXPECT_EQ(Game::Runtime().RailsRuntime.CellHilights[HighlightedCell()], CellHilight::CanBuildRails);
    EXPECT_EQ(Copies(Game::Prefabs().RailsMarker->Name()).size(), 1u);

    RailsRuntime::ShowDestroyGrid();
    GamepadTargets::OfferDemolitions();
    GamepadSelection::BeginSelectionMode(Mode::Destroying);
    EXPECT_TRUE(Copies(Game::Prefabs().RailsMarker->Name()).empty());
    GamepadSelection::SetSelected(Mode::Destroying, [](const ISelectableWithGamepad& item) {
        return dynamic_cast<const CellSelectable&>(item).CellIndex() == IndexOf({30, 30});
    });

    // Acting with true must leave the tree standing; the call with false demolishes it and takes
    // the fee of 700.
    GamepadSelection::Act(true);
    Step();
    EXPECT_TRUE(Exists("tree"));
    GamepadSelection::Act(false);
    Step();
    EXPECT_FALSE(Exists("tree"));
    EXPECT_EQ(Game::Model().GeneralModel.Money(), 9000 - 700);
}

}
}
