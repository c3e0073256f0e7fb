/*
 * Follows text from bytes to lines and glyphs: decoding, filling in placeholders, reading colour
 * tags, wrapping and shaping. The helpers turn results back into UTF-8 strings, so that
 * expectations can be read as text. Widths are given by sample strings instead of numbers, which
 * keeps the wrapping cases independent of the font's measures.
 */
#include <gmock/gmock.h>

#include "platform/ui/text/ShapedText.h"
#include "platform/ui/text/TextFormat.h"
#include "platform/ui/text/Utf8.h"

namespace Branwick {
namespace {

using Lines = std::vector<std::string>;

ShapedText Shape(std::string_view text) {
    return {PlainText(text), FontWeight::Regular};
}

/// The lines of a text in a box just as wide as the sample.
Lines WrappedTo(std::string_view sample, std::string_view text) {
    const ShapedText measure = Shape(sample), shaped = Shape(text);
    Lines lines;
    // The offset of the sample's end is its width. An empty sample gives a box of width zero.
    for (const TextLine& line : shaped.Wrap(measure.OffsetOf(measure.Length())))
        lines.push_back(EncodeUtf8(shaped.Text().Characters.substr(line.Begin, line.End - line.Begin)));
    return lines;
}

/// Each character, after its colour in brackets wherever that changes.
std::string Spelt(const MarkedText& text) {
    std::string spelt;
    std::optional<uint32_t> color;
    for (size_t i = 0; i < text.Characters.size(); ++i) {
        // The exchange returns the previous colour and stores the new one, so a bracket is written
        // only at a change, and "[]" marks the return to no colour. Text that begins uncoloured
        // gets no bracket.
        if (std::exchange(color, text.Colors.at(i)) != text.Colors[i])
            spelt += color ? fmt::format("[{:08x}]", *color) : "[]";
        spelt += EncodeUtf8(text.Characters.substr(i, 1));
    }
    return spelt;
}

TEST(Text, Utf8SurvivesARoundTripAndDamageIsReplaced) {
    EXPECT_EQ(DecodeUtf8("aж车𝄞"), U"aж车𝄞");
    EXPECT_EQ(EncodeUtf8(U"aж车𝄞"), "aж车𝄞");

    // The first byte announces a longer sequence, but z does not continue it, so z is kept as a
    // character.
    EXPECT_EQ(DecodeUtf8("\xE8z"), U"\uFFFDz");
    for (const char* damaged : {"\x80", "\xE8\xBD", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_EQ(DecodeUtf8(damaged), std::u32string(std::string_view(damaged).size(), U'\uFFFD'));
}

TEST(Text, PlaceholdersAreFilledOnceAndTheRestIsLeftStanding) {
    EXPECT_EQ(FormatText("{1} of {0}, {1}", {5, "two", "surplus"}), "two of 5, two");
    // What has been filled in is not searched for placeholders again.
    EXPECT_EQ(FormatText("{0} by {1}", {"{1}", "{0}"}), "{1} by {0}");
    // With one argument, only {0} can be filled; a number too high, malformed or too large to hold
    // leaves the pattern as it was.
    for (const char* pattern : {"{1}", "{}", "{x}", "{0", "{", "{-0}", "{99999999999999999999999}"})
        EXPECT_EQ(FormatText(pattern, {"a"}), pattern);
}

TEST(Text, ColourTagsNestAndMalformedOnesAreText) {
    // Six digits mean full opacity, so FF0000 reads back as ff0000ff. Closing a tag returns to the
    // colour around it, an unclosed one runs to the end, and a closing tag with nothing open
    // vanishes.
    const std::pair<const char*, const char*> cases[] = {
        {"a<color=#80808080>车</color>b", "a[80808080]车[]b"},
        {"<color=#FF0000>a<color=#00ff00>b</color>c</color>d", "[ff0000ff]a[00ff00ff]b[ff0000ff]c[]d"},
        {"a<color=#112233>b", "a[112233ff]b"},
        {"</color>a</color>", "a"},
        {"<<color=#112233>a<", "<[112233ff]a<"},
    };
    for (const auto& [text, spelt] : cases)
        EXPECT_EQ(Spelt(ParseMarkup(text)), spelt);
    for (const char* text : {"<color=#12345>a", "<color=#GG0000>a", "<color=#112233", "<color=#", "<color=red>", "<b>"})
        EXPECT_EQ(Spelt(ParseMarkup(text)), text);
}

TEST(Text, LinesBreakWhereEachScriptAllows) {
    // Both spaces at the break are dropped, so the next line starts with its word.
    EXPECT_EQ(WrappedTo("lay the tra", "lay the  track up"), (Lines{"lay the", "track up"}));
    EXPECT_EQ(WrappedTo("lay the", "lay the"), Lines{"lay the"});
    EXPECT_EQ(WrappedTo("aaaa", "a\n\nb\n"), (Lines{"a", "", "b", ""}));
    // A word wider than the box is split where it is full: ten digits at four a line give 4, 4 and
    // 2.
    EXPECT_EQ(WrappedTo("0000", "0000000000"), (Lines{"0000", "0000", "00"}));
    // Even with no width each line takes one character, or wrapping would not get on.
    EXPECT_EQ(WrappedTo("", "ab"), (Lines{"a", "b"}));
    EXPECT_EQ(WrappedTo("", ""), Lines{""});
    EXPECT_EQ(WrappedTo("pay 1 00", "pay 1\u00A0000"), (Lines{"pay", "1\u00A0000"}));

    // No line starts with a closing mark or ends with an opening one.
    EXPECT_EQ(WrappedTo("一二三", "铺设铁路到城市"), (Lines{"铺设铁", "路到城", "市"}));
    // Three characters would fit, but the comma may not start the second line, so 路 moves down
    // with it.
    EXPECT_EQ(WrappedTo("一二三", "铺铁路，发车。"), (Lines{"铺铁", "路，发", "车。"}));
    EXPECT_EQ(WrappedTo("一二三四", "请点击“开始”"), (Lines{"请点击", "“开始”"}));
    EXPECT_EQ(WrappedTo("一二三", "線路「駅」へ"), (Lines{"線路", "「駅」", "へ"}));
    EXPECT_EQ(WrappedTo("선로를 놓으", "선로를 놓으세요"), (Lines{"선로를", "놓으세요"}));
}

TEST(Text, EachCharacterGetsAGlyphFromAFontThatHasIt) {
    const ShapedText text = Shape("office Ж 车 ￥ ★ ⌘");
    const auto glyphs = text.GlyphsOf({0, text.Length()});
    // The "ffi" in office is where a font would join letters into one glyph.
    ASSERT_EQ(glyphs.size(), text.Length()) << "a ligature would leave the caret no place";
    for (const Glyph& glyph : glyphs) {
        EXPECT_NE(glyph.Id, 0u) << glyph.Character;
        // Six tenths of the advance is past the middle of the glyph, so the nearest boundary is
        // the one after it.
        EXPECT_EQ(text.NearestBoundary(text.OffsetOf(glyph.Character) + glyph.Advance * 0.6f), glyph.Character + 1);
    }

    const auto firstGlyph = [](std::string_view sample) { return Shape(sample).GlyphsOf({0, 1}).front().Id; };
    EXPECT_NE(firstGlyph("直线"), firstGlyph("直す")) << "Chinese and Japanese draw this character differently";
}

// A title of a letter and five thousand accents drew a column from its line up past the top of the window.
TEST(Text, ACharacterCarriesNoMoreThanAFewMarks) {
    std::string piled = "e";
    for (int i = 0; i < 5000; ++i)
        piled += "\u0301";
    const ShapedText text = Shape(piled + "x");
    // Glyphs of marks belong to the letter they sit on, so the range {0, 1} holds the whole pile,
    // and the rest of the text gives just the x.
    EXPECT_EQ(text.GlyphsOf({0, 1}).size(), ShapedText::MostGlyphsPerCharacter);
    EXPECT_EQ(text.GlyphsOf({1, text.Length()}).size(), 1u);
    EXPECT_EQ(Shape("q\u0323\u0301\u0302\u0303\u0304").GlyphsOf({0, 6}).size(), 6u) << "a few are all drawn";
}

}
}
