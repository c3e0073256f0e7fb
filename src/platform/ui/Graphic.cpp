/*
 * Paints a graphic into a batch of its own and adds that to the painter's batch, so that it can be
 * used again while its key stays the same. The key must be complete before Changed is asked: the
 * painter's state, the widget's rectangle and padding, the colours, and what Describe adds.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/drawing/Painter.h"

namespace Branwick {

void Graphic::PaintOrKeep(Painter& painter, const Widget& widget) {
    PaintKey& key = _kept.Key;
    key.Restart();
    painter.Describe(key);
    FlatBatch& target = painter.Batch();
    key.Add(widget.LocalRect(), widget.Padding, Tint, Shade, target.DepthTested());
    const bool describable = Describe(key);
    const bool changed = key.Changed();
    if (!describable) {
        // Drops what was kept, so that a graphic which can describe itself again later is painted
        // afresh even if its key matches.
        _kept.Valid = false;
        Paint(painter, widget);
        return;
    }
    // Most frames show a graphic just as the last one did.
    if (changed || !_kept.Valid) {
        _kept.Batch.Clear();
        _kept.Batch.SetDepthTested(target.DepthTested());
        Painter into = painter.Into(_kept.Batch);
        Paint(into, widget);
        _kept.Valid = true;
    }
    target.AddAll(_kept.Batch);
}

}
