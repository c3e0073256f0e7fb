// The frame, and the life of the program. One frame is: Poll, scene loads, Input, starts, updates, routines, late
// updates, Layout, Draw, end-of-frame waits, FrameEnd, destruction.
#pragma once

#include <functional>

#include "platform/core/Event.h"

namespace Branwick {

/// The places in a frame where the platform's services do their work.
enum class FramePhase {
    Poll,      ///< devices and the network report what happened
    Input,     ///< pointer and key events reach widgets and colliders
    Layout,    ///< everything has moved: animate and arrange; runs in undrawn frames too
    Draw,      ///< only in frames that are drawn
    FrameEnd,  ///< before the doomed objects are destroyed
};

/// Declared beside a service's state, runs an action in every frame.
struct FrameHook {
    FrameHook(FramePhase phase, void (*action)());
};

/// Declared beside process-wide state, returns it to its initial value once Runtime::Shutdown has destroyed the scenes.
struct ResetOnShutdown {
    explicit ResetOnShutdown(void (*reset)());
};

namespace Runtime {

void StepFrame(float realStep, bool draw = false);

/// Runs the action at the start of the next frame.
void Post(std::function<void()> action);

/// Asks the main loop to end after this frame.
void RequestQuit();
bool IsQuitRequested();

/// Raises Quitting, destroys every scene and resets all state; frames can be stepped again afterwards.
void Shutdown();
bool IsShuttingDown();

/// Raised before anything is destroyed.
inline Event<> Quitting;
/// Raised by the window when it gains or loses the focus.
inline Event<bool> FocusChanged;

}

}
