// Whether the interface is steered with a gamepad.
#pragma once

namespace Branwick::inline Client {

struct GamepadInfo {
    /// Selection by gamepad is off in this build. The named actions work regardless.
    static constexpr bool IsAlive() { return false; }
};

}
