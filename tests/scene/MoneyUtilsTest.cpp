/*
 * Compares formatted amounts with their expected text: thousands joined by no-break spaces, signs,
 * currency and shortened forms.
 */
#include "scene/money/MoneyUtils.h"

#include <gtest/gtest.h>

namespace Branwick {
namespace {

using namespace MoneyUtils;

TEST(MoneyUtilsTest, Formats) {
    // INT32_MIN has no positive counterpart in 32 bits. The short form picks its unit before
    // rounding, so 9999 gives 10.0千 and 10000 gives 1万.
    const std::pair<std::string, std::string> cases[] = {
        {Format(0), "0"},
        {Format(-1234), "-1\u00A0234"},
        {Format(INT32_MIN), "-2\u00A0147\u00A0483\u00A0648"},
        {FormatSigned(999), "+999"},
        {FormatCurrency(0, true), "+￥0"},
        {FormatCurrency(100000, false), "￥100\u00A0000"},
        {FormatCurrency(-1500, false), "-￥1\u00A0500"},
        {FormatCurrencyK(500), "0.5千"},
        {FormatCurrencyK(2250), "2.3千"},
        {FormatCurrencyK(9999), "10.0千"},
        {FormatCurrencyK(10000), "1万"},
        {FormatCurrencyK(12345), "1.2万"},
        {FormatCurrencyK(-50000), "-50千"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

}
}
