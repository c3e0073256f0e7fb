// The keys that answer the result screens.
#pragma once

#include "platform/input/Gamepad.h"
#include "platform/input/Keyboard.h"

namespace Branwick::inline UI::ScreenKeys {

// Confirm and Cancel answer a keyboard key on its release but a gamepad button on its press;
// Restart answers the gamepad alone.
inline bool Confirm() {
    return Keyboard::WentUp(KeyCode::Return) || Keyboard::WentUp(KeyCode::KeypadEnter) || Gamepad::WentDown("Confirm");
}
inline bool Cancel() {
    return Keyboard::WentUp(KeyCode::Escape) || Gamepad::WentDown("Cancel");
}
inline bool Restart() {
    return Gamepad::WentDown("UpgradeRepair");
}

}
