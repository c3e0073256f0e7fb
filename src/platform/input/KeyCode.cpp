/*
 * One list macro builds both tables, so a code's number is its index in either; KeyName looks up
 * by that index, while ParseKeyName scans.
 */
#include "platform/input/KeyCode.h"

#include "platform/core/Strings.h"

#include <array>

namespace Branwick {
namespace {

#define BRANWICK_NAME(name) #name,
constexpr std::array<std::string_view, KeyCodeCount> Names{BRANWICK_KEY_CODES(BRANWICK_NAME)};
#undef BRANWICK_NAME

#define BRANWICK_CODE(name) KeyCode::name,
constexpr std::array<KeyCode, KeyCodeCount> Codes{BRANWICK_KEY_CODES(BRANWICK_CODE)};
#undef BRANWICK_CODE

}  // namespace

std::span<const KeyCode> AllKeyCodes() {
    // None is first in the list, so skipping one element leaves Backspace first.
    return std::span(Codes).subspan(1);
}

std::string_view KeyName(KeyCode key) {
    // A value outside the enumeration makes at() throw std::out_of_range.
    return Names.at(static_cast<std::size_t>(key));
}

std::optional<KeyCode> ParseKeyName(std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const KeyCode key : Codes) {
        if (ToLower(KeyName(key)) == wanted)
            return key;
    }
    return std::nullopt;
}

}  // namespace Branwick
