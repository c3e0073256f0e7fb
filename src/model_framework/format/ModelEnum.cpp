/*
 * Parses the text of an enumeration's members into names and values, numbering them as the
 * language does, and looks them up in either direction by linear search.
 */
#include "model_framework/format/ModelEnum.h"

#include "model_framework/format/ValueText.h"
#include "platform/core/Strings.h"

#include <algorithm>

namespace Branwick::inline Mirrorcast {

EnumDescription::EnumDescription(std::string_view name, std::string_view declaration)
    : TypeName(TypeNames::Game(name)) {
    // "Clear, Rain, Snow = 10" gives 0, 1 and 10, and a further member would get 11. The names are
    // views into the declaration, which must outlive the description, as the macro's literal does.
    for (const std::string_view item : SplitDeclaration(declaration)) {
        const std::size_t equals = item.find('=');
        const std::int32_t next = Members.empty() ? 0 : Members.back().Value + 1;
        Members.push_back({Trim(item.substr(0, equals)),
                           equals == item.npos ? next : ValueText::Parse<std::int32_t>(item.substr(equals + 1))});
    }
    // Sorted last, since the numbering depends on the declared order; stable, so NameOf finds the
    // first declared of members that share a value.
    std::ranges::stable_sort(Members, {}, &Member::Value);
}

std::string EnumDescription::NameOf(std::int32_t value) const {
    const auto member = std::ranges::find(Members, value, &Member::Value);
    return member == Members.end() ? std::to_string(value) : std::string(member->Name);
}

std::optional<std::int32_t> EnumDescription::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(Members, name, &Member::Name);
    return member == Members.end() ? std::nullopt : std::optional(member->Value);
}

std::vector<std::string_view> SplitDeclaration(std::string_view declaration) {
    std::vector<std::string_view> items;
    // A comma at the very end adds no empty item, since nothing is left to split.
    while (!declaration.empty()) {
        const std::size_t comma = declaration.find(',');
        items.push_back(Trim(declaration.substr(0, comma)));
        declaration = comma == declaration.npos ? std::string_view() : declaration.substr(comma + 1);
    }
    return items;
}

}  // namespace Branwick::inline Mirrorcast
