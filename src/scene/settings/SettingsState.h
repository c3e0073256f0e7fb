// The part of the settings screen that the whole game listens to. SettingsVC derives from it, so above this
// floor these are also its statics.
#pragma once

#include "platform/core/Event.h"

namespace Branwick::inline Client {

struct SettingsState {
    /// Raised whenever an option changes.
    static inline Event<> OnSettingsChange;

    /// 0, 1 or 2: how much larger the interface is drawn.
    static int ScreenSizeType;
    /// What that multiplies an element's own base scale by.
    static float ScreenSizeFactor();
};

}
