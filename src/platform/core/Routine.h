// Routines: coroutines that the frame resumes.
//
//     Routine Door::Open() {
//         co_await Seconds(0.5f);
//         co_await Swing();  // another routine
//         co_await Until([&] { return IsClear(); });
//     }
//
// Pass a routine its arguments by value, and never make a capturing lambda one: both would dangle at the first wait.
// A lambda written inside a co_await expression must capture by reference only, and a braced aggregate there must hold
// no strings or handles, because g++ 12 destroys such temporaries twice.
#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Handle.h"

namespace Branwick {

struct RoutineRun;

/// Something a routine can wait for. It is polled at once, and then once per frame.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool KeepWaiting() = 0;
    virtual bool IsPolledAtFrameEnd() const { return false; }
};

/// A routine that has not been started. Start it on a component, or await it from another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine();

    struct WaitAwaiter {
        Wait* Awaited;
        bool await_ready() const { return !Awaited->KeepWaiting(); }
        void await_suspend(Frame waiting) const;
        void await_resume() const {}
    };

    struct NestedAwaiter {
        Frame Nested;
        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Frame caller) const;
        void await_resume() const;
    };

    struct ReturnAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineRun* Run = nullptr;
        Frame Caller;
        std::exception_ptr Failure;

        // Not an aggregate: the compiler would try to fill it from the routine's arguments.
        promise_type() {}
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }

        WaitAwaiter await_transform(Wait& wait) const { return {&wait}; }
        WaitAwaiter await_transform(Wait&& wait) const { return {&wait}; }
        NestedAwaiter await_transform(Routine&& nested) const { return {nested._frame}; }
    };

private:
    friend struct RoutineRun;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Names a started routine. Awaiting it waits for the routine's end.
class RoutineHandle final : public Wait {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

    bool IsRunning() const;
    /// Does nothing when it has ended. A routine that stops itself runs on to its next wait.
    void Stop();
    bool KeepWaiting() override { return IsRunning(); }

private:
    std::weak_ptr<RoutineRun> _run;
};

/// Runs the routine's first step now, and ends it when the owner is gone. Components have StartRoutine of their own.
RoutineHandle StartRoutine(const Tracked& owner, Routine routine);

class NextFrame : public Wait {
public:
    bool KeepWaiting() override { return !std::exchange(_waited, true); }

private:
    bool _waited = false;
};

/// Until the frame has been drawn.
class EndOfFrame final : public NextFrame {
public:
    bool IsPolledAtFrameEnd() const override { return true; }
};

/// Game time, and at least one frame.
class Seconds final : public NextFrame {
public:
    explicit Seconds(float duration) : _left(duration) {}
    bool KeepWaiting() override;

private:
    float _left;
};

/// Real time, and at least one frame.
class RealSeconds final : public NextFrame {
public:
    explicit RealSeconds(float duration) : _left(duration) {}
    bool KeepWaiting() override;

private:
    float _left;
};

class Until final : public Wait {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool KeepWaiting() override { return !_condition(); }

private:
    std::function<bool()> _condition;
};

class While final : public Wait {
public:
    explicit While(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool KeepWaiting() override { return _condition(); }

private:
    std::function<bool()> _condition;
};

/// The frame's side of the routines.
namespace RoutineScheduler {

/// Like StartRoutine; the type names the routine's place in the log.
RoutineHandle Start(Lifetime owner, const std::type_info& ownerType, Routine routine,
                    const std::function<void(RoutineHandle)>& beforeFirstStep = {});
void ResumeDue();
void ResumeEndOfFrame();
void StopAll();

}

}
