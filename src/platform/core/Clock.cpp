/*
 * Holds the clock in one state that Advance moves and the other functions read or adjust. Totals
 * are doubles, narrowed to float only when handed out, so that small steps still count after a
 * long run.
 */
#include "platform/core/Clock.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "platform/core/Runtime.h"

namespace Branwick::Clock {
namespace {

/// After a stall the game goes on from where it was instead of leaping.
constexpr float LongestGameStep = 1.f / 3;

struct State {
    float Delta = 0, RealDelta = 0, Scale = 1;
    double Time = 0, RealTime = 0, SceneLoadTime = 0;
    std::int64_t Frame = 0;
    std::optional<double> CalendarAtStart;
} state;

const ResetOnShutdown reset{[] { state = {}; }};

}

float Delta() {
    return state.Delta;
}

float RealDelta() {
    return state.RealDelta;
}

float Time() {
    return static_cast<float>(state.Time);
}

float RealTime() {
    return static_cast<float>(state.RealTime);
}

float TimeSinceSceneLoad() {
    return static_cast<float>(state.Time - state.SceneLoadTime);
}

std::int64_t Frame() {
    return state.Frame;
}

float TimeScale() {
    return state.Scale;
}

void SetTimeScale(float scale) {
    // A negative scale or NaN fails the comparison and becomes 0.
    state.Scale = scale > 0 ? scale : 0;
}

std::int64_t UnixTime() {
    return state.CalendarAtStart ? static_cast<std::int64_t>(*state.CalendarAtStart + state.RealTime)
                                 : std::time(nullptr);
}

void SetUnixTime(std::int64_t seconds) {
    // Keeps the calendar as of real time 0: setting 1000 at 40 stores 960, and 5 seconds later
    // UnixTime gives 960 + 45 = 1005.
    state.CalendarAtStart = static_cast<double>(seconds) - state.RealTime;
}

void Advance(float realStep) {
    state.RealDelta = realStep;
    // Capped before scaling: a 2 s stall at scale 0.5 adds about 0.17 s.
    state.Delta = std::min(realStep, LongestGameStep) * state.Scale;
    state.RealTime += state.RealDelta;
    state.Time += state.Delta;
    ++state.Frame;
}

void MarkSceneLoad() {
    state.SceneLoadTime = state.Time;
}

}
