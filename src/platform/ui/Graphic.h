// What a widget shows. A widget has at most one; a disabled one draws nothing but keeps its room.
#pragma once

#include "platform/ui/Widget.h"

namespace Branwick {

class Painter;

class Graphic : public Component {
public:
    Color Tint;
    /// Multiplies the tint. Controls show their state with it.
    Color Shade;

    virtual Vec2 Measure([[maybe_unused]] float availableWidth) { return {}; }
    virtual void Paint(Painter& painter, const Widget& widget) = 0;

protected:
    void OnWake() override { Object().FindOrAdd<Widget>()._graphic = this; }
};

}
