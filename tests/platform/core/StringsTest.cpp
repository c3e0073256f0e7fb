#include "platform/core/Strings.h"

#include <gtest/gtest.h>

namespace Branwick {
namespace {

TEST(StringsTest, EachByteOfNoWellFormedCharacterBecomesTheReplacement) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"aж车𝄞\x7F", "aж车𝄞\x7F"},
        {"\x80", "\uFFFD"},                                // a continuation byte alone
        {"a\xE8\xBDz", "a\uFFFD\uFFFDz"},                  // a sequence cut short
        {"\xC0\xAF", "\uFFFD\uFFFD"},                      // an overlong slash
        {"\xE0\x9F\xBF", "\uFFFD\uFFFD\uFFFD"},            // an overlong form of three bytes
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xF0\x90\x80", "\uFFFD\uFFFD\uFFFD"},            // cut at the end
        {"\xFF\xFE", "\uFFFD\uFFFD"},
        {"\xEF\xBF\xBD", "\uFFFD"},
    };
    for (const auto& [text, replaced] : cases)
        EXPECT_EQ(ReplaceBadUtf8(text), replaced) << text;
}

}
}
