#pragma once

// A text turned into glyphs and break opportunities. Everything is in ems, so it holds for any size and scale.

#include <span>
#include <vector>

#include "platform/ui/text/Font.h"
#include "platform/ui/text/Fonts.h"
#include "platform/ui/text/Markup.h"

namespace Branwick {

// The characters [Begin, End), without the spaces or line break at the end.
struct TextLine {
    size_t Begin = 0;
    size_t End = 0;
    float Width = 0;
};

class ShapedText {
public:
    static constexpr float LineHeight = 1.36f;
    static constexpr float Ascent = 1.05f;  // from the top of a line down to its baseline
    // Marks stack on the character they follow, and a text from outside may pile up thousands of them into a column
    // that runs far beyond its line. No script puts more than a few on one character; the rest are not drawn.
    static constexpr size_t MostGlyphsPerCharacter = 8;

    ShapedText() = default;
    ShapedText(MarkedText text, FontWeight weight);

    const MarkedText& Text() const { return _text; }
    size_t Length() const { return _text.Characters.size(); }

    // At least one line. A word wider than the limit is broken where it overflows.
    std::vector<TextLine> Wrap(float maxWidth) const;

    // The longest start of a line that is no wider than the limit.
    TextLine Shorten(TextLine line, float maxWidth) const;

    std::span<const Glyph> GlyphsOf(const TextLine& line) const;

    // Where a character starts if the whole text stands on one line; Length() gives the end.
    float OffsetOf(size_t character) const { return _offsets[character]; }
    size_t NearestBoundary(float offset) const;

private:
    enum class BreakAfter : char { Never, Allowed, Forced };

    void Shape(FontWeight weight);
    void FindBreaks();
    TextLine LineOf(size_t begin, size_t end) const;

    MarkedText _text;
    std::vector<Glyph> _glyphs;
    std::vector<float> _offsets{0};
    std::vector<BreakAfter> _breaks;
};

}
