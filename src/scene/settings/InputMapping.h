// The standard axes and buttons, which unlike hotkeys cannot be rebound.
#pragma once

#include <string_view>

#include "platform/input/Gamepad.h"
#include "platform/input/Keyboard.h"

namespace Branwick::inline Client {
namespace InputMapping {

inline constexpr std::string_view Horizontal = "Horizontal";
inline constexpr std::string_view Vertical = "Vertical";
inline constexpr std::string_view Submit = "Submit";
inline constexpr std::string_view Cancel = "Cancel";

/// Escape, or the gamepad's cancel button, went up in this frame.
inline bool CancelWentUp() {
    return Keyboard::WentUp(KeyCode::Escape) || Gamepad::WentUp(Cancel);
}

}
}
