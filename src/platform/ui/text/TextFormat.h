#pragma once

// Fills the numbered placeholders of a translated text.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

namespace Branwick {

// A value in its text form, so that a list of arguments can be written `{name, 3}`.
struct TextArgument {
    TextArgument(std::string text) : Text(std::move(text)) {}
    TextArgument(std::string_view text) : Text(text) {}
    TextArgument(const char* text) : Text(text) {}
    template <class Number>
    requires std::is_arithmetic_v<Number> TextArgument(Number number) : Text(fmt::to_string(number)) {}

    bool operator==(const TextArgument&) const = default;

    std::string Text;
};

using TextArguments = std::vector<TextArgument>;

// Replaces {0}, {1}, ... in one pass, so braces inside an argument stay as they are. Surplus arguments are ignored,
// and a placeholder without an argument is left standing.
std::string FormatText(std::string_view pattern, const TextArguments& arguments);

}
