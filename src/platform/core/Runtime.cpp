/*
 * Steps the frame through a fixed order of hook phases and scheduler calls, and takes the
 * program's state down at the end. FrameHook and ResetOnShutdown objects fill two lists from their
 * constructors; StepFrame picks hooks by phase and Shutdown runs the resets once the scenes are
 * empty. Posted actions wait in a queue of their own for the next frame.
 */
#include "platform/core/Runtime.h"

#include <utility>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/core/Scheduler.h"

namespace Branwick {
namespace {

// A function-local static is built on the first call, so a FrameHook constructed during another
// file's static initialisation finds a working list.
std::vector<std::pair<FramePhase, void (*)()>>& Hooks() {
    static std::vector<std::pair<FramePhase, void (*)()>> hooks;
    return hooks;
}

std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

std::vector<std::function<void()>> posted;
bool quitRequested = false;
bool shuttingDown = false;

void RunHooks(FramePhase phase) {
    for (const auto& [when, action] : Hooks())
        if (when == phase)
            Guarded("Frame", action);
}

void RunPosted() {
    // The queue is swapped for an empty one first: an action that posts another fills the new
    // queue, for the next frame, and cannot invalidate this loop.
    for (const auto& action : std::exchange(posted, {}))
        Guarded("Callback", action);
}

}

FrameHook::FrameHook(FramePhase phase, void (*action)()) {
    Hooks().emplace_back(phase, action);
}

ResetOnShutdown::ResetOnShutdown(void (*reset)()) {
    Resets().push_back(reset);
}

void Runtime::StepFrame(float realStep, bool draw) {
    Clock::Advance(realStep);
    RunPosted();
    RunHooks(FramePhase::Poll);
    Scenes::AdvanceLoads();
    Scheduler::RunStarts();
    RunHooks(FramePhase::Input);

    Scheduler::RunUpdates();
    RoutineScheduler::ResumeDue();
    Scheduler::RunLateUpdates();

    RunHooks(FramePhase::Layout);
    if (draw)
        RunHooks(FramePhase::Draw);

    RoutineScheduler::ResumeEndOfFrame();
    RunHooks(FramePhase::FrameEnd);
    Scheduler::DestroyDoomed();
}

void Runtime::Post(std::function<void()> action) {
    posted.push_back(std::move(action));
}

void Runtime::RequestQuit() {
    quitRequested = true;
}

bool Runtime::IsQuitRequested() {
    return quitRequested;
}

void Runtime::Shutdown() {
    shuttingDown = true;
    Guarded("Quitting", [] { Quitting.Raise(); });
    Scenes::UnloadEverything();
    RoutineScheduler::StopAll();
    for (const auto reset : Resets())
        Guarded("Shutdown", reset);
    // A reset may let go of a template, which dooms its prototype.
    Scheduler::DestroyDoomed();
    // Cleared after the hooks and resets, so whatever they posted is dropped as well.
    posted.clear();
    quitRequested = shuttingDown = false;
}

bool Runtime::IsShuttingDown() {
    return shuttingDown;
}

}
