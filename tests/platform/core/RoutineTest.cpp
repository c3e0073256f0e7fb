/*
 * Runs routines frame by frame on a component that owns them and reads the order of their steps
 * from the letters they add to one shared string. The clock's scale is changed between steps to
 * tell frames from game time. The later tests end the owner or a subscription while its own code
 * is running.
 */
#include "platform/core/Routine.h"

#include "platform/core/Clock.h"
#include "platform/core/SceneObject.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

struct RoutineTest : RuntimeTest {
    Component& Owner = SceneObject::Create("Owner").Add<Component>();
    std::string Trail;

    Routine Inner(bool fails) {
        Trail += "i";
        co_await NextFrame();
        if (fails)
            throw std::runtime_error("points jammed");
        Trail += "j";
    }
    Routine Outer(bool fails) {
        Trail += "o";
        co_await Inner(fails);
        Trail += "p";
        co_await EndOfFrame();
        Trail += "e";
        co_await Seconds(0.5f);
        Trail += "s";
    }
    // Has no end of its own, so it stops only from outside or through its action, which runs
    // inside the routine.
    Routine Tick(std::function<void()> action) {
        for (;;) {
            co_await NextFrame();
            Trail += "t";
            action();
        }
    }
};

TEST_F(RoutineTest, StartsAtOnceNestsAndWaitsInGameTime) {
    const RoutineHandle routine = Owner.StartRoutine(Outer(false));
    EXPECT_EQ(Trail, "oi");
    // With time standing still, frames still pass and bring "jpe", but the wait for half a second
    // does not end, even after a second of steps.
    Clock::SetTimeScale(0);
    Step();
    EXPECT_EQ(Trail, "oijpe");
    StepSeconds(1);
    EXPECT_TRUE(routine.IsRunning());

    Clock::SetTimeScale(2);
    // 0.3 seconds at double speed are 0.6 of game time, past the 0.5 awaited.
    StepSeconds(0.3f);
    EXPECT_EQ(Trail, "oijpes");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, ANestedFailureEndsTheWholeRoutine) {
    const RoutineHandle routine = Owner.StartRoutine(Outer(true));
    Step(2);
    EXPECT_EQ(Trail, "oi");
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(TakeExceptions("points jammed"), 1);
}

TEST_F(RoutineTest, EndsWhenStoppedDeactivatedOrDestroyedEvenFromWithin) {
    // Destroying comes last, as the owner is used again after the other two.
    const std::function<void()> endings[] = {[&] { Owner.StopRoutines(); }, [&] { Owner.Object().SetActive(false); },
                                             [&] { Owner.Object().Destroy(); }};
    for (const auto& ending : endings) {
        Owner.Object().SetActive(true);
        const RoutineHandle routine = Owner.StartRoutine(Tick(ending));
        Step(3);
        EXPECT_EQ(std::exchange(Trail, ""), "t");
        EXPECT_FALSE(routine.IsRunning());
    }
}

TEST_F(RoutineTest, EventsAndCallbacksRespectLifetimes) {
    Event<char> event;
    Subscription second, third;
    // Changes the subscribers during a raise: the second is dropped before its turn, and the
    // third, added now, first hears '2'.
    const Subscription first = event.Subscribe([&](char) {
        second.Reset();
        if (!third)
            third = event.Subscribe([&](char c) { Trail += c; });
    });
    second = event.Subscribe([&](char) { Trail += "never"; });
    event.Subscribe(Owner, [&](char) { Trail += "o"; });
    const auto completion = Owner.WhileAlive([&] { Trail += "c"; });

    event.Raise('1');
    completion();
    Owner.Remove();
    Step();
    event.Raise('2');
    completion();
    EXPECT_EQ(Trail, "oc2");
}

}
}
