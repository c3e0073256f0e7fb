// Conversions between numbers and text that behave the same on every machine: they ignore the locale, and no value is
// undefined behaviour.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Branwick {

/// Drops the fraction. Saturates at the ends of int's range; NaN gives 0.
constexpr int TruncateToInt(double value) {
    if (value >= INT32_MAX)
        return INT32_MAX;
    if (value <= INT32_MIN)
        return INT32_MIN;
    return value == value ? static_cast<int>(value) : 0;
}

/// Halves go to the even neighbour.
float RoundHalfToEven(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

constexpr int WrappingAdd(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
constexpr int WrappingSubtract(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}
constexpr int WrappingMultiply(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}

/// The whole text must be one number; blanks round it and a leading plus are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint64_t> ParseUInt64(std::string_view text);
/// Refuses NaN and infinity.
std::optional<float> ParseFloat(std::string_view text);

/// The shortest text that reads back as the same value.
std::string FloatToString(float value);

}
