// Small questions about texts.
#pragma once

#include <optional>
#include <string_view>

namespace Branwick::inline Keel {
namespace StringExtenstions {

// True for no text, the empty text and the all-zero GUID in its hyphenated form.
constexpr bool IsEmptyGuid(std::optional<std::string_view> text) {
    return !text || text->empty() || *text == "00000000-0000-0000-0000-000000000000";
}

}  // namespace StringExtenstions
}  // namespace Branwick::inline Keel
