// The look of the main menu's banner and of its best workshop levels.
#pragma once

#include "platform/ui/Layout.h"

namespace Branwick::inline Menu {

/// The overlay that is shown while a level is opened goes among the screens.
void BuildPromotions(const Layout& panels, const Layout& screens);

}
