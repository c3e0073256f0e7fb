// Whether the interface is steered with a gamepad, and whose glyphs it shows. The buttons are read through Gamepad.
#pragma once

#include "platform/core/Event.h"
#include "scene/templates/UIPrefabs.h"

namespace Branwick::inline Client {

struct GamepadInfo {
    /// Selection by gamepad is off in this build. The named actions work regardless.
    static constexpr bool IsAlive() { return false; }

    /// Pads are not told apart in this build: always N_A, which has no glyphs.
    static Client::GamepadModel GamepadModel();

    /// Raised when a pad comes or goes, and when an option changes.
    static Event<Client::GamepadModel>& AvailabilityChanged();
};

}
