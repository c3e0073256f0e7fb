#include "platform/ui/Graphic.h"

#include <utility>

#include "platform/ui/drawing/Painter.h"

namespace Branwick {

void Graphic::PaintOrKeep(Painter& painter, const Widget& widget) {
    PaintKey& key = _kept.NextKey;
    key.Clear();
    painter.Describe(key);
    key.Add(widget.LocalRect(), widget.Padding, Tint, Shade);
    if (!Describe(key)) {
        _kept.Valid = false;
        Paint(painter, widget);
        return;
    }
    // Most frames show a graphic just as the last one did.
    if (!_kept.Valid || key != _kept.Key) {
        _kept.Batch.Clear();
        Painter into = painter.Into(_kept.Batch);
        Paint(into, widget);
        std::swap(_kept.Key, key);
        _kept.Valid = true;
    }
    painter.Batch().AddAll(_kept.Batch);
}

}
