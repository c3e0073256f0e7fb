/*
 * Checks the tweener, the waits with a time limit and the easing curves. A tween is a wait: a
 * routine awaits it, and while it is polled it passes its progress to a callback. Frames are 0.125
 * seconds long, a value floats hold exactly, so progress can be compared without tolerance.
 */
#include "utility/animation/Tweener.h"

#include <gmock/gmock.h>

#include "platform/core/SceneObject.h"
#include "support/RuntimeTest.h"
#include "utility/animation/TimedWaits.h"

namespace Branwick {
namespace {

using testing::ElementsAre;

// Holds a reference, so the wait must outlive the routine.
Routine Await(Wait& wait) {
    co_await wait;
}

struct TweenerTest : RuntimeTest {
    Component& Owner = SceneObject::Create("Owner").Add<Component>();
    std::vector<float> Seen;

    std::vector<float> Play(float timeScale, bool realtime) {
        Clock::SetTimeScale(timeScale);
        // Passes before the tween exists, so it adds nothing to Seen.
        Runtime::StepFrame(0.125f);
        Tweener tween(
            1, [&](float progress) { Seen.push_back(progress); }, nullptr, realtime);
        RoutineHandle routine = Owner.StartRoutine(Await(tween));
        for (int frame = 0; frame < 3; ++frame)
            Runtime::StepFrame(0.125f);
        // At a scale of 0 the tween does not finish, and it is a local that the routine still
        // refers to, so the routine has to stop before this returns.
        routine.Stop();
        // Hands over the values and leaves Seen empty for the next call.
        return std::exchange(Seen, {});
    }
};

TEST_F(TweenerTest, GameTimeRunsAtTheSquareOfTheScale) {
    // A frame moves 0.125 * 2 * 2 = 0.5 of the one-second tween. At a scale of 4 it would be 0.125
    // * 16 = 2, which is held at 1 and ends the tween after one frame.
    EXPECT_THAT(Play(2, false), ElementsAre(0, 0.5f, 1));
    EXPECT_THAT(Play(4, false), ElementsAre(0, 1));
    EXPECT_THAT(Play(0, false), ElementsAre(0, 0, 0, 0));
    // Real time ignores the scale, so the tween goes on while the game stands still.
    EXPECT_THAT(Play(0, true), ElementsAre(0, 0.125f, 0.25f, 0.375f));
}

TEST_F(TweenerTest, CanBeInterruptedAndRefusesNoDuration) {
    // A callback that returns false ends the tween at its first poll.
    EXPECT_FALSE(Tweener(1, [](float) { return false; }).KeepWaiting());
    EXPECT_THROW(Tweener(0, [](float) {}), std::out_of_range);
}

TEST_F(TweenerTest, TimedWaitsEndOnTheirConditionOrDeadline) {
    bool arrived = false;
    WaitUntilWithTimeout until([&] { return arrived; }, 1);
    WaitWhileWithTimeout forever([] { return true; }, 1);
    EXPECT_TRUE(until.KeepWaiting() && forever.KeepWaiting());
    arrived = true;
    // Ends on its condition with no time gone by; the other wait can end only by its limit of one
    // second.
    EXPECT_FALSE(until.KeepWaiting());
    StepSeconds(1.1f);
    EXPECT_FALSE(forever.KeepWaiting());
}

TEST(EasingTest, CurvesPassThroughTheirPublishedValues) {
    using namespace Easing;
    const std::pair<Tweener::EasingFunction, float> atOneQuarter[] = {{Linear, 0.25f},
                                                                      {QuadEaseOut, 0.4375f},
                                                                      {CubicEaseInOut, 0.0625f},
                                                                      {QuartEaseOutIn, 0.46875f},
                                                                      {QuintEaseIn, 0.000977f},
                                                                      {SineEaseOut, 0.382683f},
                                                                      {CircEaseOut, 0.661438f},
                                                                      {ExpoEaseOut, 0.823223f},
                                                                      {BackEaseIn, -0.064137f},
                                                                      {BackEaseInOut, -0.099682f},
                                                                      {BounceEaseOut, 0.472656f},
                                                                      {BounceEaseIn, 0.027344f},
                                                                      {ElasticEaseOut, 0.911612f},
                                                                      {ElasticEaseInOut, 0.011969f}};
    for (const auto& [curve, expected] : atOneQuarter) {
        // Both ends are compared exactly, so the exponential and elastic curves too must land on 0
        // and 1.
        EXPECT_EQ(curve(0, 0, 1, 2), 0);
        // Time 0.5 of a duration of 2 is one quarter. QuadEaseOut, for one, gives 1 - 0.75 * 0.75
        // = 0.4375.
        EXPECT_NEAR(curve(0.5f, 0, 1, 2), expected, 1e-5);
        EXPECT_EQ(curve(2, 0, 1, 2), 1);
    }
}

}
}
