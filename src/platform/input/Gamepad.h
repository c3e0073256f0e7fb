// The player's gamepad, read by the names of actions and axes. All connected pads act as one.
#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"

#include <string_view>

namespace Branwick::Gamepad {

bool IsConnected();

/// Raised when a pad is plugged in or pulled out.
Event<>& ConnectionChanged();

/// The actions are listed in Gamepad.cpp. An unknown or empty name is never pressed.
bool IsHeld(std::string_view action);
bool WentDown(std::string_view action);
bool WentUp(std::string_view action);
/// True when the action goes down, and after a short delay again and again while it is held.
bool Repeats(std::string_view action);

/// "Horizontal" (right is positive) or "Vertical" (up is positive), from -1 to 1.
float Axis(std::string_view name);
Vec2 Axes(std::string_view horizontal, std::string_view vertical);

}  // namespace Branwick::Gamepad
