#include <cmath>
#include <tuple>

#include "front_end/selector/LevelSelector.h"
#include "front_end/selector/LevelSelectorCamera.h"
#include "platform/core/Screen.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using SelectorCamera = RuntimeTest;

// A window narrower than four by three widens the lens of 5°, here to 2 atan(tan 2.5° · 4/3 · 1560/720) = 14.378°, and
// the camera rises 10 (0.126132 - 0.043661) = 0.8247 with it. The far end comes sooner by twice that, so that the top
// of the view stays where the lens of the layout has it.
TEST_F(SelectorCamera, TheFarEndOfTheRoadKeepsTheTopOfTheViewWhereTheLayoutHasIt) {
    SceneObject& eye = SceneObject::Create("Camera");
    Camera& lens = eye.Add<Camera>();
    lens.FieldOfView = 5;
    LevelSelectorCamera& camera = eye.Add<LevelSelectorCamera>();
    camera.RoadDistance = 10;
    // A road that does not climb has no far end.
    for (const auto& [width, height, road, end, rise] : {std::tuple{1280, 720, Vec3(0, 20, 0), 0.8f, 0.f},
                                                         {720, 1560, Vec3(0, 20, 0), 0.717529f, 0.824711f},
                                                         {1280, 720, Vec3(0, 0, 10), 10.f, 0.f}}) {
        Screen::Resize(width, height);
        Step();
        LevelSelector::SizeDelta = road;
        camera.TargetPosition = 0;
        camera.ForceMove(100);
        EXPECT_NEAR(camera.TargetPosition, end, 1e-5f) << width << "x" << height;
        EXPECT_NEAR(lens.FieldOfView, width == 1280 ? 5 : 14.3777f, 1e-3f);
        EXPECT_LT(glm::distance(eye.Position(), road * end + Axis::Up * rise), 1e-4f) << width << "x" << height;
    }

    LevelSelector::SizeDelta = {};
    camera.TargetPosition = 0;
    camera.MoveCamera(5);
    camera.ForceMove(5);
    EXPECT_EQ(camera.TargetPosition, 0);
    EXPECT_FALSE(std::isnan(eye.Position().x)) << "without a road the camera stays";
}

}
}
