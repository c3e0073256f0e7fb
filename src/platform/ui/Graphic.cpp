#include "platform/ui/Graphic.h"

#include "platform/ui/drawing/Painter.h"

namespace Branwick {

void Graphic::PaintOrKeep(Painter& painter, const Widget& widget) {
    PaintKey& key = _kept.Key;
    key.Restart();
    painter.Describe(key);
    key.Add(widget.LocalRect(), widget.Padding, Tint, Shade);
    const bool describable = Describe(key);
    const bool changed = key.Changed();
    if (!describable) {
        _kept.Valid = false;
        Paint(painter, widget);
        return;
    }
    // Most frames show a graphic just as the last one did.
    if (changed || !_kept.Valid) {
        _kept.Batch.Clear();
        Painter into = painter.Into(_kept.Batch);
        Paint(into, widget);
        _kept.Valid = true;
    }
    painter.Batch().AddAll(_kept.Batch);
}

}
