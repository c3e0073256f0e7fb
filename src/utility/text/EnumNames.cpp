/*
 * Turns the text between an enumeration's braces into pairs of name and value, entry by entry,
 * then sorts them by value.
 */
#include "utility/text/EnumNames.h"

#include <algorithm>
#include <charconv>

namespace Branwick::inline Keel {

namespace {

std::string_view FirstWord(std::string_view text) {
    // Text of nothing but spaces gives npos, which the minimum turns into the full length, so the
    // word is empty.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_first_of(" ="));
}

}

std::vector<EnumMember> ListEnumMembers(const EnumDeclaration& declaration) {
    std::vector<EnumMember> members;
    int value = 0;
    for (std::string_view rest = declaration.Members; !FirstWord(rest).empty();) {
        const std::string_view entry = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(entry.size() + 1, rest.size()));

        if (const auto sign = entry.find('='); sign != std::string_view::npos) {
            const std::string_view number = FirstWord(entry.substr(sign + 1));
            std::from_chars(number.data(), number.data() + number.size(), value);
        }
        // Counts on from the last value as the language does: "A, B = 5, C" gives 0, 5 and 6.
        members.push_back({FirstWord(entry), value++});
    }
    std::ranges::stable_sort(members, {}, &EnumMember::Value);
    return members;
}

}
