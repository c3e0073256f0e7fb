// The look of the workshop browser, and the pieces that the main menu's best levels share with it.
#pragma once

#include "platform/ui/Layout.h"
#include "scene/templates/Templates.h"

namespace Branwick::inline Menu {

/// A hidden screen that covers the parent.
Layout BuildWorkshopMenu(const Layout& parent);

/// Of a WorkshopListItem, for a dark ground. A compact one is a single line.
TemplateRef WorkshopRowTemplate(bool compact, std::function<void()> onPromoClick = {});
/// Hidden. It covers the parent.
Layout WaitingOverlay(const Layout& parent);

}
