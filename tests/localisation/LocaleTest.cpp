/*
 * Checks how texts are found by key and language, how the accessors match the keys, and how a text
 * table is parsed. A lookup that names no language goes to Chinese. A missing key gives null from
 * Find and an exception from Text, and no other language steps in. The accessors are checked from
 * both ends: English keys are asked whether they have one, and the accessors listed in
 * LocaleKeys.inc are called to see that each finds its text.
 */
#include "localisation/Locale.h"

#include "game_state/model/GeneralEnums.h"
#include "game_state/parameters/ResourceType.h"
#include "platform/ui/text/TextFormat.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Branwick {
namespace {

using enum Locale::Locales;

TEST(Locale, ReadsChineseUnlessALanguageIsNamed) {
    EXPECT_EQ(Locale::LocaleName(), "简体中文");
    EXPECT_EQ(Locale::Text("Main pack"), "基础包");
    EXPECT_EQ(Locale::Text("NotEnoughFunds", English), "Not enough funds");
    EXPECT_EQ(FormatText(Locale::Text("EarnAtLeastXDollars", English), {500, 120}),
              "Earn at least 500 (120\u00A0/\u00A0500)");
}

TEST(Locale, EachLanguageHoldsItsOwnFile) {
    std::vector<std::string> names;
    for (const auto language : Locale::AllLanguages)
        names.push_back(Locale::Text("LocaleName", language));

    EXPECT_THAT(names, testing::ElementsAre("English", "Русский", "Deutsch", "Polski", "Português do Brasil",
                                            "Français", "Italiano", "Español", "日本語", "简体中文", "한국어", "Türkçe",
                                            "Svenska", "Česky"));
}

TEST(Locale, MatchesKeysExactlyAndNeverFallsBack) {
    EXPECT_EQ(Locale::Find("notenoughfunds"), nullptr);
    EXPECT_EQ(Locale::Find("Victory "), nullptr);
    EXPECT_EQ(Locale::Find("Main pack", English), nullptr);
    EXPECT_THROW(Locale::Text("Main pack", English), std::out_of_range);
}

TEST(Locale, AllCommonKeysButTheTutorialStepsHaveAnAccessor) {
    for (const auto& [key, text] : Locale::Translation(English)) {
        // The second condition is needed because a key such as "Tutorial41" starts with "Tutor"
        // too, yet must have an accessor. Two booleans that differ mean that a step has none.
        const bool isStep = key.starts_with("Tutor") && !key.starts_with("Tutorial");
        EXPECT_NE(Locale::HasAccessor(key), isStep) << key;
    }
    EXPECT_FALSE(Locale::HasAccessor("Main pack"));
}

TEST(Locale, EveryAccessorHasAText) {
    const std::vector<const std::string& (*)()> accessors{
#define LOCALE_KEY(key) &Locale::key,
#include "localisation/LocaleKeys.inc"
#undef LOCALE_KEY
    };
    EXPECT_EQ(accessors.size(), 580U);
    for (const auto accessor : accessors)
        EXPECT_NO_THROW(accessor());
}

TEST(Locale, NamesEveryResourceAndChallenge) {
    for (const auto& resource : EnumMembers<ResourceType>())
        EXPECT_TRUE(Locale::HasAccessor(fmt::format("{}Res", resource.Name))) << resource.Name;
    for (const auto& challenge : EnumMembers<ChallengeType>())
        EXPECT_TRUE(Locale::HasAccessor(challenge.Name)) << challenge.Name;
}

TEST(TextTable, ReadsEntriesAndEscapesAndSkipsComments) {
    // The first " = " splits a line, so "Pack #1 = a = b" has the value "a = b". A # inside a key
    // starts no comment, and \_ becomes a no-break space.
    EXPECT_EQ(ParseTextTable("# Note = no entry\n\nPack #1 = a = b\nLast = one\\ntwo\\_three"),
              (TextTable{{"Pack #1", "a = b"}, {"Last", "one\ntwo\u00A0three"}}));
}

TEST(TextTable, RefusesMistakes) {
    // In turn: no spaces around the equals sign, an unknown escape, a backslash with nothing after
    // it, and a key given twice.
    for (const char* file : {"Key=text", "Key = a\\tb", "Key = a\\", "Key = a\nKey = b"})
        EXPECT_THROW(ParseTextTable(file), std::invalid_argument) << file;
}

}
}
