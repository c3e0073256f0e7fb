// What a widget shows. A widget has at most one; a disabled one draws nothing but keeps its room.
#pragma once

#include "platform/render/FlatBatch.h"
#include "platform/ui/Widget.h"
#include "platform/ui/drawing/PaintKey.h"

namespace Branwick {

class Painter;

class Graphic : public Component {
public:
    Color Tint;
    /// Multiplies the tint. Controls show their state with it.
    Color Shade;

    virtual Vec2 Measure([[maybe_unused]] float availableWidth) { return {}; }
    virtual void Paint(Painter& painter, const Widget& widget) = 0;
    /// Writes down all that its painting depends on beyond its widget and its colours, so that an interface that stays
    /// the same is not painted again. One that cannot tell returns false, and its canvas is painted in every frame.
    virtual bool Describe([[maybe_unused]] PaintKey& key) const { return false; }
    /// Paints, or draws again what it painted last if nothing it depends on has changed since.
    void PaintOrKeep(Painter& painter, const Widget& widget);

protected:
    void OnWake() override { Object().FindOrAdd<Widget>()._graphic = this; }

private:
    struct Kept {
        FlatBatch Batch;
        PaintKey Key;
        bool Valid = false;
    };
    Kept _kept;
};

}
