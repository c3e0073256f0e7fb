// Finds what is under the pointer and tells the handlers there, once per frame before the updates.
#pragma once

#include <vector>

#include "platform/ui/pointer/PointerHandler.h"

namespace Branwick {

class Widget;

/// On the main camera's object: the colliders on these layers hear the pointer where no widget catches it.
class ColliderPicker final : public Component {
public:
    explicit ColliderPicker(LayerMask layers = AllLayers) : Layers(layers) {}

    LayerMask Layers;
};

namespace PointerRouter {

/// Every widget that catches the pointer there, the topmost first.
std::vector<Widget*> WidgetsAt(const Vec2& screenPoint);
PointerHit TopmostAt(const Vec2& screenPoint);
bool IsOverWidget();
/// How far, in pixels, a press may move and still be a click. A finger covers more of them on a denser screen.
float DragThreshold();
/// Whether the left button's press has moved too far from where it went down for a click.
bool IsDragging();
/// Something outside the widgets has taken the left button's press: what it was pressed on hears it go up now, and
/// is not clicked when it ends.
void GiveUpPress();

}

}
