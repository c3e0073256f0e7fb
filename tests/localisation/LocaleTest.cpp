#include "localisation/Locale.h"

#include "game_state/model/GeneralEnums.h"
#include "game_state/parameters/ResourceType.h"
#include "platform/core/Log.h"
#include "platform/ui/text/TextFormat.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Branwick {
namespace {

using enum Locale::Locales;
using testing::HasSubstr;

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
}

TEST(Locale, AMissingTextShowsItsKeyAndIsLoggedOnceForEachLanguage) {
    std::vector<std::string> lines;
    Log::SetListener([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    EXPECT_EQ(Locale::Text("Main pack", English), "Main pack");
    EXPECT_EQ(Locale::Text("Main pack", English), "Main pack");
    EXPECT_EQ(Locale::Text("NoSuchText"), "NoSuchText");
    Log::SetListener({});

    EXPECT_THAT(lines,
                testing::ElementsAre(HasSubstr("assets/texts/English.txt has no text with the key \"Main pack\""),
                                     HasSubstr("assets/texts/Chinese.txt has no text with the key \"NoSuchText\"")));
}

TEST(Locale, AllCommonKeysButTheTutorialStepsHaveAnAccessor) {
    for (const auto& [key, text] : Locale::Translation(English)) {
        const bool isStep = key.starts_with("Tutor") && !key.starts_with("Tutorial");
        EXPECT_NE(Locale::HasAccessor(key), isStep) << key;
    }
    EXPECT_FALSE(Locale::HasAccessor("Main pack"));
}

TEST(Locale, EveryAccessorReadsItsOwnText) {
    const std::vector<std::pair<std::string_view, const std::string& (*)()>> accessors{
#define LOCALE_KEY(key) {#key, &Locale::key},
#include "localisation/LocaleKeys.inc"
#undef LOCALE_KEY
    };
    // A missing text is reported by the language files' tests; here the key shown in its place will do.
    for (const auto& [key, accessor] : accessors)
        EXPECT_EQ(&accessor(), &Locale::Text(key)) << key;
}

TEST(Locale, NamesEveryResourceAndChallenge) {
    for (const auto& resource : EnumMembers<ResourceType>())
        EXPECT_TRUE(Locale::HasAccessor(fmt::format("{}Res", resource.Name))) << resource.Name;
    for (const auto& challenge : EnumMembers<ChallengeType>())
        EXPECT_TRUE(Locale::HasAccessor(challenge.Name)) << challenge.Name;
}

TEST(TextTable, ReadsEntriesAndEscapesAndSkipsComments) {
    EXPECT_EQ(ParseTextTable("# Note = no entry\n\nPack #1 = a = b\nLast = one\\ntwo\\_three"),
              (TextTable{{"Pack #1", "a = b"}, {"Last", "one\ntwo\u00A0three"}}));
}

TEST(TextTable, RefusesMistakes) {
    for (const char* file : {"Key=text", "Key = a\\tb", "Key = a\\", "Key = a\nKey = b"})
        EXPECT_THROW(ParseTextTable(file), std::invalid_argument) << file;
}

}
}
