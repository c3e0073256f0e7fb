// Numbers and truth values from the text of a path segment or of a bound widget, whatever the user's locale.
#pragma once

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Branwick::inline Mirrorcast::ValueText {

// Without the white space and the plus sign that may surround a number.
std::string_view BareNumber(std::string_view text);

// "True" or "False" in any letter case.
bool ParseBool(std::string_view text);

// Throws std::out_of_range for a number that does not fit and std::invalid_argument for anything else.
[[noreturn]] void RefuseText(std::string_view text, std::errc reason = std::errc::invalid_argument);

template <class Number>
std::errc ParseInto(std::string_view text, Number& value) {
    text = BareNumber(text);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool isNumber = end == text.data() + text.size() && std::isfinite(value);
    return isNumber ? error : std::errc::invalid_argument;
}

template <class Number>
Number Parse(std::string_view text) {
    Number value{};
    if (const std::errc error = ParseInto(text, value); error != std::errc())
        RefuseText(text, error);
    return value;
}

}  // namespace Branwick::inline Mirrorcast::ValueText
