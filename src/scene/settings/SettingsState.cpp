/*
 * Holds the screen size option, which starts at 0 and returns to it at shutdown, and turns it into
 * a factor.
 */
#include "scene/settings/SettingsState.h"

#include "platform/core/Runtime.h"

namespace Branwick::inline Client {
namespace {

const ResetOnShutdown reset{[] { SettingsState::ScreenSizeType = 0; }};

}

int SettingsState::ScreenSizeType = 0;

float SettingsState::ScreenSizeFactor() {
    switch (ScreenSizeType) {
        case 1: return 1.15f;
        case 2: return 1.3f;
        // Covers 0 and also a value out of range.
        default: return 1;
    }
}

}
