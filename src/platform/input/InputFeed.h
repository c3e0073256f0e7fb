// The one door through which input enters: the window reports here, and so do tests. Reports are queued
// and take effect at the start of the next frame. When a button changes twice before a frame is run, the
// rest of the queue waits for the following frame, so that no click is lost however slow the frames are.
#pragma once

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Pointer.h"

#include <cstdint>
#include <string>

namespace Branwick::InputFeed {

/// Keys and gamepad buttons. Reporting a held key again is the keyboard's auto-repeat.
void KeyDown(KeyCode key);
void KeyUp(KeyCode key);
void Type(std::string text);
void Compose(std::string text);

/// Positions are screen pixels from the bottom left.
void MouseMove(Vec2 position);
void MouseLeave();
void MouseDown(MouseButton button = MouseButton::Left);
void MouseUp(MouseButton button = MouseButton::Left);
void Wheel(Vec2 notches);

void FingerDown(std::int64_t finger, Vec2 position);
void FingerMove(std::int64_t finger, Vec2 position);
void FingerUp(std::int64_t finger, Vec2 position);

void GamepadAdded();
void GamepadRemoved();
/// The left stick, each axis from -1 to 1 with y up.
void GamepadStick(Vec2 tilt);

/// Lets go of everything; the window calls it on losing the focus, when releases would go unseen.
void ReleaseAll();

/// Whether reports are still waiting for a frame.
bool HasPending();

}  // namespace Branwick::InputFeed
