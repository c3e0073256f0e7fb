// Shows a text. It wraps at the width it is given; if it still does not fit it shrinks a little, and then is cut short.
#pragma once

#include <string>
#include <tuple>

#include "platform/ui/Graphic.h"
#include "platform/ui/text/ShapedText.h"

namespace Branwick {

class Label final : public Graphic {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    float FontSize = 18;
    FontWeight Weight = FontWeight::Regular;
    Align Horizontal = Align::Start;
    Align Vertical = Align::Center;
    /// Off for a text of one line, which then also shows a line break as a space.
    bool Wraps = true;
    /// Off for an input field, which scrolls instead.
    bool Fits = true;
    /// Off for what users wrote: colour tags are then ordinary text.
    bool Markup = true;
    /// For text over the scenery: a rim of this colour.
    std::optional<Color> Halo;

    const ShapedText& Shaped();
    /// The lines at full size.
    const std::vector<TextLine>& LinesFor(float width);
    /// Whether it had to be cut short to fit its widget.
    bool IsCut();

    Vec2 Measure(float availableWidth) override;
    void Paint(Painter& painter, const Widget& widget) override;
    bool Describe(PaintKey& key) const override;

private:
    struct Fitted {
        float FontSize;
        std::vector<TextLine> Lines;
        bool IsCut;
    };

    const std::vector<TextLine>& Wrap(float ems);
    Fitted FitInto(const Vec2& room);
    void PaintLines(Painter& painter, const Fitted& text, const Rect& area, std::optional<Color> flat);

    std::string _text;
    std::optional<ShapedText> _shaped;
    std::tuple<FontWeight, bool, bool> _shapedAs;
    std::vector<TextLine> _lines;
    float _wrappedAt = -1;
};

}
