// Shows a sprite, and nothing while it has none. Icons are square and centred; textures fill the widget.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace Branwick {

/// Radial runs clockwise from the top.
enum class FillKind { FromLeft, FromRight, FromBottom, FromTop, Radial };

/// A graphic that can show a share of itself, as a gauge does.
class FilledGraphic : public Graphic {
public:
    FillKind Fill = FillKind::FromLeft;
    /// Clamped to 0..1 when drawn; NaN shows nothing.
    float FillAmount = 1;

    void Paint(Painter& painter, const Widget& widget) final;
    bool Describe(PaintKey& key) const final;

protected:
    virtual void DescribeWhole(PaintKey& key) const = 0;
    virtual void PaintWhole(Painter& painter, const Rect& area) = 0;
};

class Image final : public FilledGraphic {
public:
    Sprite Picture;
    bool Greyscale = false;

private:
    void PaintWhole(Painter& painter, const Rect& area) override;
    void DescribeWhole(PaintKey& key) const override;
};

/// A rounded rectangle, crisp at any size. A radius of half its side or more makes it a disc, or with an outline a
/// ring.
class Panel final : public FilledGraphic {
public:
    float Radius = 0;
    /// Above 0, only an outline that thick is drawn.
    float Outline = 0;
    /// How far its shadow spreads.
    float Shadow = 0;

private:
    void PaintWhole(Painter& painter, const Rect& area) override;
    void DescribeWhole(PaintKey& key) const override;
};

}
