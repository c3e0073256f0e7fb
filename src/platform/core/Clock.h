// The one clock. It moves only when a frame is stepped, so a test decides how time passes. All times are in seconds.
#pragma once

#include <cstdint>

namespace Branwick::Clock {

/// This frame's step in game time: the real step times the time scale.
float Delta();
float RealDelta();

/// Game time and real time since the program started.
float Time();
float RealTime();
/// Game time since the last scene was loaded in single mode.
float TimeSinceSceneLoad();

/// Counts from 1 in the first frame.
std::int64_t Frame();

/// A new scale takes effect with the next frame's step.
float TimeScale();
void SetTimeScale(float scale);

/// The calendar, in seconds since 1970 UTC. It is the system's until it is set; then it follows real time from there.
std::int64_t UnixTime();
void SetUnixTime(std::int64_t seconds);

/// For the runtime.
void Advance(float realStep);
void MarkSceneLoad();

}
