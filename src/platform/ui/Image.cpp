/*
 * Narrows a copy of the painter to the share that FillAmount asks for, then lets the subclass draw
 * its whole shape through it. Image and Panel therefore need not know how full they are. Whatever
 * a PaintWhole reads beyond the widget and the colours must also be added in its DescribeWhole, or
 * a change to it would leave the old picture on show.
 */
#include "platform/ui/Image.h"

#include "platform/ui/Theme.h"
#include "platform/ui/drawing/PaintKey.h"
#include "platform/ui/drawing/Painter.h"

namespace Branwick {

void FilledGraphic::Paint(Painter& painter, const Widget& widget) {
    const Rect area = widget.LocalRect();
    const float amount = Clamp01(FillAmount);
    if (amount == 0)
        return;
    Painter partial = painter;
    // An area of 200 by 10 at 0.25 gives 50 by 2.5. FromLeft and FromRight use the 50, FromBottom
    // and FromTop the 2.5.
    const Vec2 size = area.Size() * amount;
    if (amount < 1) {
        switch (Fill) {
            case FillKind::FromLeft: partial.ClipTo({area.Min, {area.Min.x + size.x, area.Max.y}}); break;
            case FillKind::FromRight: partial.ClipTo({{area.Max.x - size.x, area.Min.y}, area.Max}); break;
            case FillKind::FromBottom: partial.ClipTo({area.Min, {area.Max.x, area.Min.y + size.y}}); break;
            case FillKind::FromTop: partial.ClipTo({{area.Min.x, area.Max.y - size.y}, area.Max}); break;
            case FillKind::Radial: partial.SweepTo(amount); break;
        }
    }
    PaintWhole(partial, area);
}

bool FilledGraphic::Describe(PaintKey& key) const {
    key.Add(Fill, FillAmount);
    DescribeWhole(key);
    return true;
}

void Image::DescribeWhole(PaintKey& key) const {
    key.AddText(Picture.Icon);
    key.Add(Picture.Picture.get(), Picture.Uv, Greyscale);
}

void Panel::DescribeWhole(PaintKey& key) const {
    key.Add(Radius, Outline, Shadow);
}

void Image::PaintWhole(Painter& painter, const Rect& area) {
    painter.DrawSprite(Picture, area, Tint * Shade, Greyscale);
}

void Panel::PaintWhole(Painter& painter, const Rect& area) {
    const Color color = Tint * Shade;
    if (Shadow > 0) {
        const Vec2 drop{0, -Shadow / 3};
        // It fades faster than the panel, which it would otherwise muddy from behind.
        Painter shadow = painter;
        // With the colour's alpha and the painter's opacity both at 0.5, this passes 0.125.
        shadow.Fade(color.a * color.a * painter.Opacity());
        shadow.DrawRounded({area.Min + drop, area.Max + drop}, Radius, 0, Shadow, Theme::Shadow);
    }
    // Drawn after the shadow, so that it covers the part beneath it.
    painter.DrawRounded(area, Radius, Outline, 0, color);
}

}
