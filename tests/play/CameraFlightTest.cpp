/*
 * Holds right Alt and presses period twice, and checks that the camera rig first drops below a
 * height of 30 and then stands at its head again, with the canvas dismissed once and wanted back
 * once.
 */
#include "platform/input/InputFeed.h"
#include "scene/camera/CameraVC.h"
#include "scene/level/Game.h"
#include "support/app/GameTest.h"
#include "support/app/Levels.h"

namespace Branwick {
namespace {

using CameraFlightTest = GameTest;

TEST_F(CameraFlightTest, RightAltAndPeriodTourTheLevelWithoutTheCanvasAndComeBack) {
    StartLevel({.Level = SampleLevel()});
    const auto& rig = Game::Camera().Object().Get<CameraVC>();
    std::vector<bool> canvas;
    const Subscription listening = CameraVC::CanvasWanted.Subscribe([&](bool wanted) { canvas.push_back(wanted); });
    const auto toggleAndWait = [] {
        InputFeed::KeyDown(KeyCode::Period);
        InputFeed::KeyUp(KeyCode::Period);
        StepSeconds(21);
    };

    // Alt is not released, so it is down for both presses of period.
    InputFeed::KeyDown(KeyCode::RightAlt);
    toggleAndWait();
    EXPECT_LT(rig.Object().Position().y, 30);
    toggleAndWait();
    EXPECT_EQ(rig.Object().Position(), rig.Head());
    EXPECT_EQ(canvas, (std::vector{false, true}));
}

}  // namespace
}  // namespace Branwick
