/*
 * Shapes a text once and then answers layout questions from the result. The constructor fills the
 * glyphs, the running offsets and the break after each character; Wrap, Shorten and
 * NearestBoundary read these, so a new width needs no new shaping. Glyphs stay in rising order of
 * their character, on which the binary search in GlyphsOf relies.
 */
#include "platform/ui/text/ShapedText.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include <linebreak.h>

namespace Branwick {
namespace {

// A box made exactly as wide as its text must not wrap it over a rounding error.
constexpr float Tolerance = 0.01f;

bool IsBlank(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

bool IsCombiningMark(char32_t character) {
    return character >= 0x300 && character <= 0x36F;
}

}

ShapedText::ShapedText(MarkedText text, FontWeight weight) : _text(std::move(text)) {
    // Control characters get no glyph and so no width. One space for one tab keeps the colours in
    // step.
    std::ranges::replace(_text.Characters, U'\t', U' ');
    Shape(weight);
    FindBreaks();
}

void ShapedText::Shape(FontWeight weight) {
    const std::u32string& characters = _text.Characters;
    const HanStyle style = Fonts::HanStyleOf(characters);

    const Font* runFont = nullptr;
    size_t runStart = 0;
    // The step past the end brings a null character, which has no font and so closes the last run.
    for (size_t i = 0; i <= Length(); ++i) {
        const char32_t character = i < Length() ? characters[i] : U'\0';
        // A mark stays in the run of the character before it, since the two must be shaped
        // together to be joined.
        if (runFont && IsCombiningMark(character))
            continue;
        const Font* const font = character < U' ' ? nullptr : Fonts::For(character, weight, style);
        if (font == runFont)
            continue;
        if (runFont)
            runFont->Shape(characters, runStart, i, _glyphs);
        runFont = font;
        runStart = i;
    }

    // Done before the offsets are summed, so the dropped glyphs add no width.
    size_t stacked = 0;
    std::erase_if(_glyphs, [&stacked, previous = std::optional<uint32_t>()](const Glyph& glyph) mutable {
        stacked = std::exchange(previous, glyph.Character) == glyph.Character ? stacked + 1 : 1;
        return stacked > MostGlyphsPerCharacter;
    });

    // Advances of 0.5 and 0.6 give the offsets 0, 0.5 and 1.1. A character without a glyph of its
    // own has no width.
    _offsets.assign(Length() + 1, 0);
    for (const Glyph& glyph : _glyphs)
        _offsets[glyph.Character + 1] += glyph.Advance;
    std::partial_sum(_offsets.begin(), _offsets.end(), _offsets.begin());
}

void ShapedText::FindBreaks() {
    if (Length() == 0)
        return;
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);

    const std::u32string& characters = _text.Characters;
    const std::vector<utf32_t> codes(characters.begin(), characters.end());
    std::vector<char> found(Length());
    const bool chinese = Fonts::HanStyleOf(characters) == HanStyle::Chinese;
    set_linebreaks_utf32(codes.data(), codes.size(), chinese ? "zh" : nullptr, found.data());

    _breaks.assign(Length(), BreakAfter::Never);
    // At the last character, i + 1 reads the string's terminating null, which is not hangul.
    for (size_t i = 0; i < Length(); ++i) {
        // Korean is written in words, and reads better when they stay whole.
        const bool inKoreanWord = !IsBlank(characters[i]) && Fonts::IsHangul(characters[i + 1]);
        if (characters[i] == U'\n')
            _breaks[i] = BreakAfter::Forced;
        else if (found[i] == LINEBREAK_ALLOWBREAK && !inKoreanWord)
            _breaks[i] = BreakAfter::Allowed;
    }
}

TextLine ShapedText::LineOf(size_t begin, size_t end) const {
    while (end > begin && IsBlank(_text.Characters[end - 1]))
        --end;
    return {begin, end, _offsets[end] - _offsets[begin]};
}

std::vector<TextLine> ShapedText::Wrap(float maxWidth) const {
    std::vector<TextLine> lines;
    size_t begin = 0;
    size_t lastChance = 0;
    const auto breakAt = [&](size_t end) {
        lines.push_back(LineOf(begin, end));
        begin = end;
    };
    for (size_t i = 0; i < Length(); ++i) {
        // Blanks may pass the limit, as LineOf cuts them off. The loop repeats because what
        // follows a break can still be too wide, and `i > begin` leaves each line at least one
        // character. With characters 0.5 wide and a limit of 2, "ab cd" overflows at "d" and
        // breaks after the space, into "ab" and "cd".
        while (i > begin && !IsBlank(_text.Characters[i]) && _offsets[i + 1] - _offsets[begin] > maxWidth + Tolerance)
            breakAt(lastChance > begin ? lastChance : i);
        if (_breaks[i] == BreakAfter::Forced)
            breakAt(i + 1);
        else if (_breaks[i] == BreakAfter::Allowed)
            lastChance = i + 1;
    }
    // Adds the last line, which is empty for an empty text or after a final line break.
    breakAt(Length());
    return lines;
}

TextLine ShapedText::Shorten(TextLine line, float maxWidth) const {
    // Each cut also drops the blanks it lays bare. When not even one character fits, the line ends
    // up empty.
    while (line.End > line.Begin && line.Width > maxWidth + Tolerance)
        line = LineOf(line.Begin, line.End - 1);
    return line;
}

std::span<const Glyph> ShapedText::GlyphsOf(const TextLine& line) const {
    return {std::ranges::lower_bound(_glyphs, line.Begin, {}, &Glyph::Character),
            std::ranges::lower_bound(_glyphs, line.End, {}, &Glyph::Character)};
}

size_t ShapedText::NearestBoundary(float offset) const {
    const auto distance = [offset](float boundary) { return std::abs(boundary - offset); };
    // The first of equally near boundaries wins. With offsets 0, 0.5 and 1.1, a point at 0.3 gives
    // 1.
    return std::ranges::min_element(_offsets, {}, distance) - _offsets.begin();
}

}
