// This frame's mouse and fingers, in screen pixels from the bottom left. A held left mouse button is
// touch 0 and touch 0 is the mouse, so code written for either serves both.
#pragma once

#include "platform/core/Math.h"

#include <optional>
#include <span>

namespace Branwick {

enum class MouseButton { Left, Right, Middle, Back, Forward };

/// A touch is listed from the frame in which it begins up to and including the one in which it ends;
/// those are never the same frame.
struct Touch {
    /// Stays the same while the finger is down.
    int Id = 0;
    Vec2 Position{};
    /// Movement since the last frame.
    Vec2 Delta{};
    bool Began = false;
    bool Ended = false;
};

namespace Pointer {

/// Where the first finger is or the mouse hovers. None once that finger is lifted or the mouse has left the window.
std::optional<Vec2> Position();
/// The position, or where the pointer was last seen.
Vec2 LastPosition();
/// Movement since the last frame; zero in a frame in which the pointer appears.
Vec2 Delta();

bool IsHeld(MouseButton button = MouseButton::Left);
bool WentDown(MouseButton button = MouseButton::Left);
bool WentUp(MouseButton button = MouseButton::Left);

/// Notches turned in this frame: y is positive away from the player, x to the right.
Vec2 Wheel();

/// Oldest first.
std::span<const Touch> Touches();

}  // namespace Pointer
}  // namespace Branwick
