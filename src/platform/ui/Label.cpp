/*
 * Turns a text into glyphs through two caches. Shaped parses and shapes it, and Wrap breaks the
 * result into lines at a width in ems, so a new font size needs no new shaping. Measure uses the
 * lines at full size, while Paint has FitInto shrink or cut them before PaintLines places each
 * glyph. SetText drops the shaped text, and shaping again makes the lines stale in turn.
 */
#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/ui/drawing/PaintKey.h"
#include "platform/ui/drawing/Painter.h"

namespace Branwick {
namespace {

constexpr float SmallestShrink = 0.68f;
constexpr float ShrinkStep = 0.08f;
/// In ems: a text measured at some width must still fit that width after rounding.
constexpr float Slack = 0.01f;
constexpr float Endless = 1e6f;
constexpr float HaloWidth = 0.075f;

// The share of the spare room that goes before the text. Stretch counts as centred.
float ShareOf(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

// Needs at least one line, since the largest of an empty range is undefined.
float WidestOf(const std::vector<TextLine>& lines) {
    return std::ranges::max(lines, {}, &TextLine::Width).Width;
}

/// A text that does not wrap is one line, even where it asks for a break: each break becomes a space of as many bytes,
/// so that places in the text, such as an input field's cursor, stay where they were.
std::string OnOneLine(std::string text) {
    static constexpr std::pair<std::string_view, std::string_view> Breaks[] = {
        {"\n", " "},          {"\r", " "},          {"\v", " "},         {"\f", " "},
        {"\u0085", "\u00a0"}, {"\u2028", "\u2002"}, {"\u2029", "\u2002"}};
    for (const auto& [mark, space] : Breaks)
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
            text.replace(at, mark.size(), space);
    return text;
}

// Shaped once for all labels, in the regular weight even where the label is bold.
const ShapedText& Ellipsis() {
    static const ShapedText dots(PlainText("…"), FontWeight::Regular);
    return dots;
}

}

void Label::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    _shaped.reset();
}

const ShapedText& Label::Shaped() {
    if (!_shaped || _shapedAs != std::tuple(Weight, Markup, Wraps)) {
        const std::string text = Wraps ? _text : OnOneLine(_text);
        _shaped.emplace(Markup ? ParseMarkup(text) : PlainText(text), Weight);
        _shapedAs = {Weight, Markup, Wraps};
        // Below any limit Wrap can compute, so the next call breaks the lines anew and does not
        // look at the old ones.
        _wrappedAt = -1;
    }
    return *_shaped;
}

const std::vector<TextLine>& Label::Wrap(float ems) {
    const ShapedText& shaped = Shaped();
    // Lines broken at a limit of 20 whose widest is 15 also serve any limit from 15 to 20, but 14
    // or 21 breaks them again.
    const float limit = Wraps ? std::max(0.f, ems) + Slack : Endless;
    // A narrower limit that the lines still fit breaks them in the same places.
    if (limit > _wrappedAt || limit < WidestOf(_lines)) {
        _lines = shaped.Wrap(limit);
        _wrappedAt = limit;
    }
    return _lines;
}

// The reference is to the shared cache. A later wrap at another width, such as FitInto makes while
// shrinking, replaces what it shows.
const std::vector<TextLine>& Label::LinesFor(float width) {
    return Wrap(width / FontSize);
}

Vec2 Label::Measure(float availableWidth) {
    const auto& lines = LinesFor(availableWidth);
    return Vec2(WidestOf(lines), ShapedText::LineHeight * static_cast<float>(lines.size())) * FontSize;
}

Label::Fitted Label::FitInto(const Vec2& room) {
    for (float shrink = 1;; shrink -= ShrinkStep) {
        const Vec2 ems = room / (FontSize * shrink);
        Fitted text{FontSize * shrink, Wrap(ems.x), false};
        // The slack keeps a room exactly three lines high from being rounded down to two. At least
        // one row is kept, however low the room.
        const size_t rows = std::max(FloorToInt(ems.y / ShapedText::LineHeight + Slack), 1);
        if (!Fits || (text.Lines.size() <= rows && WidestOf(text.Lines) <= ems.x + Slack))
            return text;
        // The sizes tried are 1, 0.92, 0.84, 0.76 and 0.68 of the full one. The slack keeps
        // rounding errors from losing the last.
        if (shrink - ShrinkStep >= SmallestShrink - Slack)
            continue;
        text.Lines.resize(std::min(text.Lines.size(), rows));
        // Leaves room for the ellipsis, which PaintLines adds behind the last line.
        text.Lines.back() = Shaped().Shorten(text.Lines.back(), ems.x - Ellipsis().OffsetOf(1));
        text.IsCut = true;
        return text;
    }
}

bool Label::IsCut() {
    const Widget& widget = Object().Get<Widget>();
    return !_text.empty() && FitInto(widget.Padding.Shrink(widget.LocalRect()).Size()).IsCut;
}

void Label::Paint(Painter& painter, const Widget& widget) {
    if (_text.empty())
        return;
    const Rect area = widget.Padding.Shrink(widget.LocalRect());
    const Fitted text = FitInto(area.Size());
    // Eight copies, 45 degrees apart, go beneath the text. At a font size of 20 each is shifted by
    // 1.5 units. A tint with alpha 0.5 leaves a quarter of the halo's alpha.
    for (int side = 0; Halo && side < 8; ++side) {
        const float angle = Pi / 4 * static_cast<float>(side);
        const Vec2 shift = Vec2(std::cos(angle), std::sin(angle)) * text.FontSize * HaloWidth;
        PaintLines(painter, text, {area.Min + shift, area.Max + shift}, Halo->WithAlpha(Halo->a * Tint.a * Tint.a));
    }
    PaintLines(painter, text, area, std::nullopt);
}

bool Label::Describe(PaintKey& key) const {
    key.AddText(_text);
    // Whether there is a halo is a value of its own, as an unset one would otherwise look like one
    // of the default colour.
    key.Add(FontSize, Weight, Horizontal, Vertical, Wraps, Fits, Markup, Halo.has_value(), Halo.value_or(Color()));
    return true;
}

void Label::PaintLines(Painter& painter, const Fitted& text, const Rect& area, std::optional<Color> flat) {
    const Color plain = Tint * Shade;
    const auto colorOf = [&](const Glyph& glyph) {
        // The lowest byte is the alpha: 0xFF000080 is red at 128/255, about half. A colour from
        // the markup replaces the tint but still fades with it.
        const auto rgba = Shaped().Text().Colors[glyph.Character];
        return rgba ? Color::Hex(*rgba >> 8, static_cast<float>(*rgba & 255) / 255 * plain.a) : plain;
    };
    const float lineHeight = ShapedText::LineHeight * text.FontSize;
    float top = area.Max.y - (area.Height() - lineHeight * static_cast<float>(text.Lines.size())) * ShareOf(Vertical);
    for (const TextLine& line : text.Lines) {
        const bool isCut = text.IsCut && &line == &text.Lines.back();
        // The ellipsis counts towards the width, so that a cut line is aligned together with it.
        const float width = (line.Width + (isCut ? Ellipsis().OffsetOf(1) : 0)) * text.FontSize;
        Vec2 pen{area.Min.x + (area.Width() - width) * ShareOf(Horizontal), top - ShapedText::Ascent * text.FontSize};
        const auto write = [&](const Glyph& glyph, const Color& color) {
            painter.DrawGlyph(glyph, pen + Vec2(glyph.X, glyph.Y) * text.FontSize, text.FontSize, flat.value_or(color));
            pen.x += glyph.Advance * text.FontSize;
        };
        for (const Glyph& glyph : Shaped().GlyphsOf(line))
            write(glyph, colorOf(glyph));
        if (isCut)
            for (const Glyph& glyph : Ellipsis().GlyphsOf({0, 1}))
                write(glyph, plain);
        top -= lineHeight;
    }
}

}
