// The look of the garage.
#pragma once

#include "front_end/garage/LevelSelectorGarage.h"
#include "platform/ui/Layout.h"

namespace Branwick::inline Menu {

/// A column at the right edge of the parent. Its dimming and its announcement cover the parent.
LevelSelectorGarage& BuildGarage(const Layout& parent);

}
