/*
 * Runs coroutines as routines tied to an owner's life. Starting one steps it at once to its first
 * wait; after that the scheduler's two passes poll the wait and resume the innermost coroutine
 * when it is over. Awaiting a nested routine hands control down, and finishing hands it back up,
 * within the same step. All runs sit in one list, which each pass copies before stepping and
 * prunes afterwards.
 */
#include "platform/core/Routine.h"

#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace Branwick {

/// A started routine, with the chain of routines it is awaiting.
struct RoutineRun {
    RoutineRun(Lifetime owner, const std::type_info& ownerType, Routine routine)
        : Owner(std::move(owner)), OwnerType(ownerType), Root(std::move(routine)), Innermost(Root._frame) {
        Innermost.promise().Run = this;
    }

    bool HasEnded() const { return Ended || Owner.expired(); }

    // Stepping marks the coroutine as executing: its frame must not be destroyed or resumed again
    // until control is back here.
    void Step() {
        Stepping = true;
        try {
            // The poll may itself stop the routine.
            if (!Awaited || (!Awaited->KeepWaiting() && !HasEnded()))
                Innermost.resume();
            if (Root._frame.done()) {
                Ended = true;
                // Rethrows what escaped the outermost routine, so that the catch below logs it.
                Routine::NestedAwaiter{Root._frame}.await_resume();
            }
        } catch (...) {
            Ended = true;
            Log::CurrentException(ReadableTypeName(OwnerType) + " routine");
        }
        Stepping = false;
        // Carries out a Stop that was called during the step and could only set Ended.
        if (Ended)
            Stop();
    }

    /// Its locals go at once, while what they refer to still exists.
    void Stop() {
        Ended = true;
        if (!Stepping)
            Routine ended = std::move(Root);
    }

    Lifetime Owner;
    const std::type_info& OwnerType;
    Routine Root;
    Routine::Frame Innermost;
    Wait* Awaited = nullptr;
    std::int64_t WaitingSinceFrame = 0;
    bool Stepping = false;
    bool Ended = false;
};

namespace {

std::vector<std::shared_ptr<RoutineRun>> runs;

template <class IsDue>
void Resume(IsDue isDue) {
    // Iterates over a copy, because a step may start routines and grow the list. HasEnded comes
    // first: after a stop, Awaited may point into a destroyed frame.
    for (const auto& run : std::vector(runs))
        if (!run->HasEnded() && !run->Stepping && isDue(*run))
            run->Step();
    // The list is complete before the ended runs are released, so a routine started by one of
    // their destructors is simply appended.
    for (auto& run : std::exchange(runs, {}))
        if (!run->HasEnded())
            runs.push_back(std::move(run));
}

}

Routine::~Routine() {
    if (_frame)
        _frame.destroy();
}

// Returns control to Step, leaving behind which coroutine to resume, what it waits for and since
// which frame.
void Routine::WaitAwaiter::await_suspend(Frame waiting) const {
    RoutineRun& run = *waiting.promise().Run;
    run.Innermost = waiting;
    run.Awaited = Awaited;
    run.WaitingSinceFrame = Clock::Frame();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Frame caller) const {
    // Passed down at each level, so that a wait at any depth finds the run.
    Nested.promise().Run = caller.promise().Run;
    Nested.promise().Caller = caller;
    return Nested;
}

void Routine::NestedAwaiter::await_resume() const {
    if (Nested.promise().Failure)
        std::rethrow_exception(Nested.promise().Failure);
}

std::coroutine_handle<> Routine::ReturnAwaiter::await_suspend(Frame finished) const noexcept {
    // A nested routine continues its caller directly; the outermost has none, and the no-op
    // returns control to Step.
    if (const Frame caller = finished.promise().Caller)
        return caller;
    return std::noop_coroutine();
}

bool RoutineHandle::IsRunning() const {
    const auto run = _run.lock();
    return run && !run->HasEnded();
}

void RoutineHandle::Stop() {
    if (const auto run = _run.lock())
        run->Stop();
}

RoutineHandle StartRoutine(const Tracked& owner, Routine routine) {
    return RoutineScheduler::Start(owner.Life(), typeid(owner), std::move(routine));
}

bool Seconds::KeepWaiting() {
    return NextFrame::KeepWaiting() || (_left -= Clock::Delta()) > 0;
}

bool RealSeconds::KeepWaiting() {
    return NextFrame::KeepWaiting() || (_left -= Clock::RealDelta()) > 0;
}

RoutineHandle RoutineScheduler::Start(Lifetime owner, const std::type_info& ownerType, Routine routine,
                                      const std::function<void(RoutineHandle)>& beforeFirstStep) {
    const auto run = std::make_shared<RoutineRun>(std::move(owner), ownerType, std::move(routine));
    // Listed before the first step, so that a StopAll from inside that step reaches it too.
    runs.push_back(run);
    if (beforeFirstStep)
        beforeFirstStep(RoutineHandle(run));
    run->Step();
    // The routine may already have ended in its first step; the handle then reports that it is not
    // running.
    return RoutineHandle(run);
}

void RoutineScheduler::ResumeDue() {
    Resume([](const RoutineRun& run) {
        // A wait begun in this frame is not polled before the next one.
        return run.WaitingSinceFrame < Clock::Frame() && !run.Awaited->IsPolledAtFrameEnd();
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // With no frame check, a wait begun earlier in this frame can end in it. A routine that waits
    // again during the pass is not stepped twice, as the copied list visits it once.
    Resume([](const RoutineRun& run) { return run.Awaited->IsPolledAtFrameEnd(); });
}

void RoutineScheduler::StopAll() {
    // Emptied first, so that routines started while others are being stopped go into the new list
    // and keep running.
    for (const auto& run : std::exchange(runs, {}))
        run->Stop();
}

}
