#include <cmath>
#include <tuple>

#include "front_end/selector/LevelSelector.h"
#include "front_end/selector/LevelSelectorCamera.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using SelectorCamera = RuntimeTest;

TEST_F(SelectorCamera, TheFarEndOfTheRoadFollowsTheLensOfTheMoment) {
    SceneObject& eye = SceneObject::Create("Camera");
    Camera& lens = eye.Add<Camera>();
    LevelSelectorCamera& camera = eye.Add<LevelSelectorCamera>();
    // A road that does not climb has no far end.
    for (const auto& [degrees, road, end] :
         {std::tuple{9.f, Vec3(0, 20, 0), 0.6f}, {5.f, Vec3(0, 20, 0), 0.8f}, {5.f, Vec3(0, 0, 10), 10.f}}) {
        lens.FieldOfView = degrees;
        LevelSelector::SizeDelta = road;
        camera.TargetPosition = 0;
        camera.ForceMove(100);
        EXPECT_FLOAT_EQ(camera.TargetPosition, end) << degrees << " " << road.y;
        EXPECT_EQ(eye.Position(), road * end);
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
