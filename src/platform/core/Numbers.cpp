/*
 * Parses and formats numbers without the locale. The parsers share one template that accepts all
 * of the text or nothing, and the conversions to int round first and then saturate through
 * TruncateToInt.
 */
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "platform/core/Strings.h"

namespace Branwick {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no plus, so one is dropped here. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses overflow and empty text, and leftovers as in "12px".
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

}

float RoundHalfToEven(float value) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2, 3.5 gives 4.
    return std::nearbyint(value);
}

int RoundToInt(float value) {
    return TruncateToInt(RoundHalfToEven(value));
}

int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<std::uint64_t> ParseUInt64(std::string_view text) {
    return Parse<std::uint64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto value = Parse<float>(text);
    // from_chars reads "inf" and "nan" as numbers.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string FloatToString(float value) {
    return fmt::format("{}", value);
}

}
