// What every file in assets/texts must keep to. English is the yardstick for the others.

#include "localisation/Locale.h"
#include "platform/ui/text/Font.h"
#include "platform/ui/text/Fonts.h"
#include "platform/ui/text/TextFormat.h"
#include "platform/ui/text/Utf8.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Branwick {
namespace {

using enum Locale::Locales;
using testing::EndsWith;
using testing::HasSubstr;

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys) {
    return std::ranges::find(keys, key) != keys.end();
}

// The digits of the format items that a text holds: "01" for "{1} of {0}".
std::string ItemsOf(std::string_view text) {
    std::string items;
    // The digits are tried in a fixed order and each is added once at most, so word order and
    // repeats in a translation make no difference: "{1} of {0}" and "{0}, {1}, {0}" both give
    // "01".
    for (const char digit : {'0', '1', '2'})
        if (Contains(text, std::string{'{', digit, '}'}))
            items += digit;
    return items;
}

class LanguageFile : public testing::TestWithParam<Locale::Locales> {
protected:
    static const TextTable& Texts() { return Locale::Translation(GetParam()); }
    static const std::string& Text(std::string_view key) { return Locale::Text(key, GetParam()); }

    // The items of the English text, but for the few translations that do without one.
    static std::string ExpectedItems(std::string_view key) {
        const auto language = GetParam();
        // These languages must hold {0} alone here. The comparison is exact, so a translation that
        // took {1} up again would fail until it is removed from this line.
        if (key == "LevelBonusDeliverNoMoreXTrains" && (language == German || language == Italian || language == Czech))
            return "0";
        if (language == Spanish && IsOneOf(key, {"TooltipStoreIsFull", "TooltipStationIsFull"}))
            return "";
        // Chinese holds keys that English lacks. Find gives null for those, and their texts may
        // then have no items at all.
        const std::string* english = Locale::Find(key, English);
        return english ? ItemsOf(*english) : "";
    }
};

TEST_P(LanguageFile, HasEveryKey) {
    // The same size together with every English key leaves no room for a stray key of a language's
    // own. Only Chinese goes further, by 173 keys.
    EXPECT_EQ(Texts().size(), GetParam() == Chinese ? 813U : 640U);
    for (const auto& [key, english] : Locale::Translation(English))
        EXPECT_TRUE(Texts().contains(key)) << key;
}

TEST_P(LanguageFile, KeepsTheFormatItems) {
    for (const auto& [key, text] : Texts()) {
        EXPECT_EQ(ItemsOf(text), ExpectedItems(key)) << key;
        // The numbers put in bring no braces with them, so a brace in the result can only come
        // from the text itself.
        EXPECT_EQ(FormatText(text, {0, 1, 2}).find_first_of("{}"), std::string::npos) << key << " has a stray brace";
    }
}

TEST_P(LanguageFile, BreaksLinesAndUsesMarkupOnlyWhereALabelExpectsIt) {
    for (const auto& [key, text] : Texts()) {
        // The comparison works both ways: the listed texts must have a line break, and the others
        // must not.
        const bool hasLines = IsOneOf(
            key, {"OutOfSafeAreaWarning", "Tutorial41", "Credits5", "Credits7", "Credits11", "Credits13", "Credits17"});
        EXPECT_EQ(Contains(text, "\n"), hasLines) << key;
        EXPECT_EQ(Contains(text, "<"), key == "MapBy") << key;
        EXPECT_FALSE(text.empty() || text.starts_with(' ') || text.ends_with(' ')) << key;
    }
}

TEST_P(LanguageFile, KeepsCountersAndBylinesTogether) {
    const std::string counter = " ({1}\u00A0/\u00A0{0})";
    for (const auto& [key, english] : Locale::Translation(English)) {
        // A translation that is let off an item by ExpectedItems is passed over, since it cannot
        // end with the full counter.
        if (english.ends_with(counter) && ExpectedItems(key) == "01") {
            EXPECT_THAT(Text(key), EndsWith(counter));
        }
    }
    EXPECT_THAT(Text("MissionTime"), HasSubstr("{0}\u00A0/\u00A0{1}\u00A0/\u00A0{2}"));
    EXPECT_THAT(Text("MapBy"), EndsWith(GetParam() == Chinese ? "：{1}</color>" : "\u00A0{1}</color>"));
}

TEST_P(LanguageFile, IsValidUtf8WithAGlyphForEveryCharacter) {
    for (const auto& [key, text] : Texts()) {
        const std::u32string characters = DecodeUtf8(text);
        EXPECT_EQ(EncodeUtf8(characters), text) << key;

        // The style is judged from the whole text and then used for each of its characters, so
        // that one text is not looked up in two styles.
        const HanStyle style = Fonts::HanStyleOf(characters);
        for (const char32_t character : characters) {
            for (const FontWeight weight : {FontWeight::Regular, FontWeight::Bold}) {
                const Font* font = Fonts::For(character, weight, style);
                // A line break needs no glyph. For the rest the null check must come first, as
                // there may be no font to ask.
                EXPECT_TRUE(character == '\n' || (font && font->Has(character)))
                    << key << " needs " << EncodeUtf8({&character, 1});
            }
        }
    }
}

// A word such as "Menu" or "Port" may be the same in two languages; a sentence never is.
TEST_P(LanguageFile, LeavesNoSentenceInEnglish) {
    for (const auto& [key, english] : Locale::Translation(English)) {
        // Two spaces mean three words or more: "Not enough funds" counts as a sentence, while a
        // name of two words does not.
        const bool isSentence = std::ranges::count(english, ' ') >= 2 && key != "ResolutionPattern";
        if (GetParam() != English && isSentence) {
            EXPECT_NE(Text(key), english);
        }
    }
}

// The STEAM_ID text ends the name of each test. GoogleTest accepts only letters, digits and
// underscores there and wants no name twice.
INSTANTIATE_TEST_SUITE_P(All, LanguageFile, testing::ValuesIn(Locale::AllLanguages),
                         [](const auto& test) { return Locale::Text("STEAM_ID", test.param); });

}
}
