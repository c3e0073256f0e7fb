/*
 * Cleans up number text, reads truth values and throws the exceptions for text that can not be
 * parsed. The number templates in the header call BareNumber before converting and RefuseText on
 * failure.
 */
#include "model_framework/format/ValueText.h"

#include "platform/core/Strings.h"

#include <fmt/format.h>

namespace Branwick::inline Mirrorcast::ValueText {

std::string_view BareNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars accepts no leading plus, so "+5" becomes "5". "+-5" keeps its plus and is
    // therefore refused instead of being read as -5.
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

bool ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word == "true")
        return true;
    if (word == "false")
        return false;
    RefuseText(text);
}

void RefuseText(std::string_view text, std::errc reason) {
    if (reason == std::errc::result_out_of_range)
        throw std::out_of_range(fmt::format("\"{}\" is too large or too small.", text));
    throw std::invalid_argument(fmt::format("\"{}\" is not in the right format.", text));
}

}  // namespace Branwick::inline Mirrorcast::ValueText
