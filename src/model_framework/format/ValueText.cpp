#include "model_framework/format/ValueText.h"

#include <fmt/format.h>

#include <algorithm>

namespace Branwick::inline Mirrorcast::ValueText {

namespace {

bool IsWord(std::string_view text, std::string_view lowerCaseWord) {
    return std::ranges::equal(text, lowerCaseWord, [](char a, char b) { return a == b || a - 'A' == b - 'a'; });
}

}  // namespace

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    text.remove_prefix(std::min(text.find_first_not_of(WhiteSpace), text.size()));
    return text.substr(0, text.find_last_not_of(WhiteSpace) + 1);
}

std::string_view BareNumber(std::string_view text) {
    text = Trimmed(text);
    return text.starts_with('+') && !text.starts_with("+-") ? text.substr(1) : text;
}

bool ParseBool(std::string_view text) {
    if (IsWord(Trimmed(text), "true"))
        return true;
    if (IsWord(Trimmed(text), "false"))
        return false;
    RefuseText(text);
}

void RefuseText(std::string_view text, std::errc reason) {
    if (reason == std::errc::result_out_of_range)
        throw std::out_of_range(fmt::format("\"{}\" is too large or too small.", text));
    throw std::invalid_argument(fmt::format("\"{}\" is not in the right format.", text));
}

}  // namespace Branwick::inline Mirrorcast::ValueText
