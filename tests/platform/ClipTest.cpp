/*
 * Plays short clips on a small tree of objects and reads the result from the height of the hook.
 * The fixture builds the tree and then the player; each test sets a speed or picks a clip, steps
 * the runtime and checks where the hook stands. The last test drives an Animator instead, whose
 * tracks and cues report through callbacks.
 */
#include "platform/core/SceneObject.h"
#include "platform/render/animation/Animator.h"
#include "platform/render/animation/ClipPlayer.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

// Raises the hook evenly from 0 to 4 within one second. The first channel names an object that the
// crane does not have, and the player must do without it.
ClipRef Lift(std::string name, bool loops) {
    return std::make_shared<AnimationClip>(AnimationClip{
        std::move(name), 1, loops, {{"Missing"}, {"Hook", ClipChannel::Position, {{0, Vec3(0)}, {1, Vec3(0, 4, 0)}}}}});
}

class ClipTest : public RuntimeTest {
protected:
    float Height() const { return Hook.LocalPosition().y; }

    SceneObject& Crane = SceneObject::Create("Crane");
    // Members are initialised in the order declared, so Crane must stay above Hook and Player.
    SceneObject& Hook = Crane.CreateChild("Arm").CreateChild("Hook");
    ClipPlayer& Player = Crane.Add<ClipPlayer>(std::vector{Lift("Work", true), Lift("Once", false)});
};

TEST_F(ClipTest, TheDefaultClipLoopsAtItsSpeedAndFreezesAtZero) {
    Player.Speed = 2.5f;
    StepSeconds(0.5f);
    // Half a second at speed 2.5 is 1.25 rounds. The time counts on past 1, while the hook stands
    // a quarter of the way up, at 1.
    EXPECT_NEAR(Player.NormalizedTime(), 1.25f, 1e-3);
    EXPECT_NEAR(Height(), 1, 1e-2);

    Player.Speed = 0;
    Step(10);
    EXPECT_NEAR(Height(), 1, 1e-2);
    EXPECT_TRUE(Player.IsPlaying());
}

TEST_F(ClipTest, AClipPlayedOnceStaysOnItsLastFrameUntilRewound) {
    EXPECT_FALSE(Player.Play("Unknown"));
    ASSERT_TRUE(Player.Play("Once"));
    StepSeconds(1.2f);
    EXPECT_FALSE(Player.IsPlaying());
    EXPECT_EQ(Height(), 4);

    Player.Rewind();
    // The clip has stopped, so the rewound time is applied to the hook by hand.
    Player.Sample();
    EXPECT_EQ(Height(), 0);
}

TEST_F(ClipTest, AnAnimatorWaitsForItsSpeedAndCallsEachCueOnce) {
    auto& animator = Crane.Add<Animator>();
    float alpha = -1;
    std::string calls;
    animator.AddTrack({{0, 1}, {1, 0}}, [&](float value) { alpha = value; });
    // The cues are added in reverse, yet must be called in order of their times.
    animator.AddCue(1, [&] { calls += "end"; });
    animator.AddCue(0, [&] { calls += "begin "; });
    // Before a speed is set, the track already gives its first value, but even the cue at time 0
    // waits.
    Step(5);
    EXPECT_EQ(alpha, 1);
    EXPECT_EQ(calls, "");

    animator.Speed = 1;
    StepSeconds(2);
    EXPECT_EQ(alpha, 0);
    EXPECT_EQ(calls, "begin end");
}

}  // namespace
}  // namespace Branwick
