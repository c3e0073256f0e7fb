/*
 * Steps a camera rig through simulated frames and checks where its scene object ends up, what it
 * shows and which image effects are on. The tests share one fixture, built anew for each test, and
 * act on the rig by direct calls, by input, or by changing a setting and raising the settings
 * event. Zooms and pans take time, so checks on them follow several simulated seconds; a check
 * after one step or none demands an immediate effect.
 */
#include "platform/core/Clock.h"
#include "platform/core/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Graphics.h"
#include "scene/camera/CameraVC.h"
#include "scene/level/LevelLoader.h"
#include "scene/persistence/PersistentData.h"
#include "scene/settings/SettingsState.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

class CameraTest : public RuntimeTest {
protected:
    Vec3 Position() const { return Rig.Object().Position(); }

    void ZoomAllTheWayIn() {
        // Forty calls, one a frame, are enough to reach the lower limit, and the seconds after
        // them let the movement come to rest.
        for (int i = 0; i < 40; ++i) {
            Step();
            Rig.ZoomIn();
        }
        StepSeconds(6);
    }

    CameraVC& Rig = CameraVC::Furnish(SceneObject::Create("Camera"));
};

TEST_F(CameraTest, TheHeadLooksAtTheMiddleAndTheSafeAreaIsTheSameOnEveryScreen) {
    EXPECT_LT(glm::distance(Position(), Vec3(58.94f, 45.6f, 13.06f)), 0.05f);
    const auto corners = CameraVC::SafeAreaCorners;
    // The flags are the answers expected without and with trimming. The last two cells lie only in
    // the trimmed-off border, so they alone tell the two modes apart.
    const std::tuple<Vector2I, bool, bool> cells[] = {{{36, 36}, false, false},
                                                      {{0, 0}, true, true},
                                                      {{71, 0}, true, true},
                                                      {{28, 44}, false, true},
                                                      {{57, 48}, false, true}};
    for (const auto& [cell, outside, outsideTrimmed] : cells) {
        EXPECT_EQ(CameraVC::IsCellOutsideSafeArea(cell, false), outside) << cell.ToString();
        EXPECT_EQ(CameraVC::IsCellOutsideSafeArea(cell, true), outsideTrimmed) << cell.ToString();
    }

    const float height = Position().y;
    Screen::Resize(1024, 768);
    Step();
    EXPECT_GT(Position().y, height + 10);
    EXPECT_EQ(CameraVC::SafeAreaCorners, corners);
}

TEST_F(CameraTest, ZoomsBetweenItsLimitsWhileTimeStandsStill) {
    Clock::SetTimeScale(0);
    ZoomAllTheWayIn();
    EXPECT_NEAR(Position().y, 10, 0.02f);

    // The value is stored before the event is raised, so that listeners read the new one.
    // Inverted, the key left held down carries the camera back out to its head.
    PersistentData::SetInt("Options:InvertZoom", 1);
    SettingsState::OnSettingsChange.Raise();
    InputFeed::KeyDown(KeyCode::Equals);
    StepSeconds(10);
    EXPECT_LT(glm::distance(Position(), Rig.Head()), 0.02f);
}

// A notch of the wheel takes a share of the height that is left: an upright phone's far head is not left in a few
// jumps, and close to the ground a notch still moves the view by a little.
TEST_F(CameraTest, EachNotchOfTheWheelTakesTheSameShareOfTheHeightOnEveryShape) {
    for (const auto& [width, height] : {std::pair(1280, 720), {720, 1560}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Screen::Resize(width, height);
        StepSeconds(6);
        std::vector<float> shares;
        for (int notch = 0; notch < 3; ++notch) {
            const float before = Position().y;
            Rig.OnScroll({0, 3});
            StepSeconds(6);
            // Measured at rest, as a ratio: shares of 0.9 would leave 0.9 * 0.9 * 0.9 = 0.729 of
            // the height after three notches.
            shares.push_back(Position().y / before);
        }
        for (const float share : shares) {
            EXPECT_NEAR(share, shares.front(), 0.01f);
            EXPECT_GT(share, 0.7f);
            EXPECT_LT(share, 0.95f);
        }
    }
}

TEST_F(CameraTest, APanStaysUnlessItLeavesTheHeadsView) {
    // Taken before zooming in, while the camera is still at its head, because these are the bounds
    // a pan is held to.
    const auto planes = CameraVC::Main().FrustumPlanes();
    ZoomAllTheWayIn();
    const Vec3 panned = Position() + HeadView::Right() * 5.0f;
    Rig.Object().SetPosition(panned);
    StepSeconds(2);
    EXPECT_LT(glm::distance(Position(), panned), 0.02f);

    Rig.Object().SetPosition(panned + HeadView::Right() * 100.0f);
    StepSeconds(8);
    // The camera is brought back just onto the border plane it crossed, not to the middle.
    EXPECT_NEAR(planes[1].DistanceTo(Position()), 0, 0.02f);
}

TEST_F(CameraTest, TheEditorStepsBackAndShowsTheOutlines) {
    const Vec3 gameHead = Position();
    EXPECT_FALSE(Rig.Object().FindChild("SafeArea")->IsActive());
    LevelLoader::SetCurrentParameters({.IsEditor = true});
    Rig.UpdateFrustrum();
    // Going 72 units back along a line pitched at 60 degrees raises the camera by 72 * 0.866,
    // about 62.35.
    EXPECT_NEAR(Position().y - gameHead.y, 72 * std::sin(glm::radians(60.0f)), 0.01f);
    EXPECT_TRUE(Rig.Object().FindChild("SafeArea")->IsActive());

    Step();
    Rig.SetToInitialPosition();
    EXPECT_LT(glm::distance(Position(), gameHead), 1.0f);
}

TEST_F(CameraTest, TurnsAfterTheEndgameTargetAndDoesNotFlyOverNothing) {
    Rig.CinematicsMode();
    EXPECT_FALSE(Rig.IsFlying());

    SceneObject& rocket = SceneObject::Create("Rocket");
    rocket.SetPosition({20, 30, 20});
    Rig.EndgameMode(rocket);
    Step();
    // Exact equality: the camera only turns towards the target, whose centre must then fall at
    // (0.5, 0.5) in the viewport.
    EXPECT_EQ(Position(), Rig.Head());
    EXPECT_LT(glm::distance(Vec2(CameraVC::Main().WorldToViewport(rocket.Position())), Vec2(0.5f)), 1e-3f);
}

TEST_F(CameraTest, AFlightJoinsItsLegsWithoutAJump) {
    const std::vector<Vec3> places = {{10, 0, 10}, {60, 0, 20}, {30, 0, 60}};
    CameraFlight flight(Position(), {36, 0, 36}, places);
    Vec3 last = Position();
    int legs = 0;
    for (int step = 0; step < 610; ++step) {
        // The exchange yields the previous eye and stores the current one, so the first pass also
        // checks that the flight starts near the camera. A leg planned below is compared with the
        // end of the last one on the next pass.
        ASSERT_LT(glm::distance(std::exchange(last, flight.Eye()), flight.Eye()), 1.5f);
        if (flight.Advance(0.1f)) {
            flight.PlanNextLeg(places);
            ++legs;
        }
    }
    EXPECT_EQ(legs, 3);
}

TEST_F(CameraTest, ImageEffectsFollowTheSettings) {
    EXPECT_FALSE(CameraVC::Main().AntiAliasing || CameraVC::Main().AmbientObscurance);
    Graphics::SetQualityLevel(1);
    PersistentData::SetInt("Options:AntiAliasing", 1);
    SettingsState::OnSettingsChange.Raise();
    EXPECT_TRUE(CameraVC::Main().AntiAliasing && CameraVC::Main().AmbientObscurance);
}

}  // namespace
}  // namespace Branwick
