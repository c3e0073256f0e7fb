/*
 * Runs the menu's moving parts through frames and checks what they have become: a line stretched
 * between two points, a camera held on the point its sight meets, and a sound tied to an animation
 * clip. Each test builds its own scene objects and steps the runtime before it looks.
 */
#include <tuple>

#include "front_end/menu/MenuCamera.h"
#include "front_end/menu/SoundAnimationSynchronizer.h"
#include "front_end/menu/UILine.h"
#include "platform/core/Clock.h"
#include "platform/ui/Layout.h"
#include "support/RecordingSoundDevice.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using MenuDecorationTest = RuntimeTest;

TEST_F(MenuDecorationTest, ALineRunsFromItsFirstPointToItsSecond) {
    const Layout canvas = Layout::NewCanvas("Canvas");
    for (const auto& [a, b, length] : {std::tuple{Vec3(0, 0, 0), Vec3(0, 10, 0), 10.f},
                                       {Vec3(5, 5, 0), Vec3(2, 1, 0), 5.f},
                                       {Vec3(-1, 2, 0), Vec3(3, 2, 0), 4.f},
                                       {Vec3(1, 2, 7), Vec3(4, 6, 7), 5.f}}) {
        UILine& line = canvas.Box("Line", Color::White()).Attach<UILine>();
        line.PointA = a;
        line.PointB = b;
        line.Width = 3;
        Step();

        const Widget& widget = line.Object().Get<Widget>();
        EXPECT_FLOAT_EQ(widget.Width.value_or(0), length);
        EXPECT_FLOAT_EQ(widget.Height.value_or(0), 3);
        // With the pivot at the middle of the left edge, the box sits on A and turns about it, so
        // its right side reaches B.
        EXPECT_EQ(widget.Pivot, Vec2(0, 0.5f));
        EXPECT_EQ(widget.Position, Vec2(a));
        EXPECT_FLOAT_EQ(line.Object().LocalPosition().z, a.z);
        const Vec3 along = line.Object().Right();
        EXPECT_NEAR(along.x, (b - a).x / length, 1e-5f) << b.x << ", " << b.y;
        EXPECT_NEAR(along.y, (b - a).y / length, 1e-5f) << b.x << ", " << b.y;
    }
}

TEST_F(MenuDecorationTest, TheCameraKeepsLookingAtWhereItsSightMeetsTheGround) {
    struct Case {
        Vec3 Position, Forward, LookedAt;
    };
    // Looking up, the line of sight meets the ground behind the camera.
    for (const Case& view : {Case{{0, 10, 0}, {0, -1, 1}, {0, 0, 10}}, {{0, 10, 0}, {0, 1, 1}, {0, 0, -10}}}) {
        SceneObject& eye = SceneObject::Create("Camera");
        eye.SetPosition(view.Position);
        eye.LookAt(view.Position + view.Forward);
        eye.Add<MenuCamera>();
        // With game time halted, the movement expected below can come only from unscaled time.
        Clock::SetTimeScale(0);
        StepSeconds(1);
        // Measured from where the camera has drifted to, so it must have turned to keep facing the
        // point. From height 10 along (0,-1,1) the sight reaches the ground at z = 10.
        const Vec3 sight = glm::normalize(view.LookedAt - eye.Position());
        EXPECT_NEAR(glm::dot(eye.Forward(), sight), 1, 1e-4f) << view.Forward.y;
        EXPECT_GT(glm::distance(eye.Position(), view.Position), 0) << "it drifts in real time";
        eye.Destroy();
        Clock::SetTimeScale(1);
    }
}

TEST_F(MenuDecorationTest, TheSoundStartsOverWithEachLapAndStopsWithTheClip) {
    const RecordingSoundDevice& speaker = RecordingSoundDevice::Install();
    SceneObject& train = SceneObject::Create("Train");
    const auto lap = std::make_shared<AnimationClip>(AnimationClip{.Name = "Lap", .Length = 1, .Loops = true});
    ClipPlayer& clip = train.Add<ClipPlayer>(std::vector<ClipRef>{lap});
    // Three seconds of silence, longer than a lap.
    SoundPlayer& sound = train.Add<SoundPlayer>();
    sound.SetClip(
        std::make_shared<SoundClip>(SoundClip{.Name = "Engine", .Samples = std::vector<std::int16_t>(3 * 44100)}));
    train.Add<SoundAnimationSynchronizer>();

    Step();
    EXPECT_EQ(speaker.Played.size(), 1u);
    StepSeconds(0.8f);
    EXPECT_EQ(speaker.Played.size(), 1u);
    EXPECT_GT(sound.Time(), 0.7f);
    // This makes 1.1 seconds in all, past the lap's end at 1, so the restarted sound is about 0.1
    // seconds in.
    StepSeconds(0.3f);
    EXPECT_EQ(speaker.Played.size(), 2u) << "each lap starts the sound again";
    EXPECT_LT(sound.Time(), 0.2f);

    // The sound still has most of its three seconds left, so its end here comes from the clip.
    clip.Stop();
    Step();
    EXPECT_FALSE(sound.IsPlaying());
}

}
}
