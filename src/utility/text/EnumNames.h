// Enumerations that know the names of their members, for data files, drop-downs and translation keys.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Declares a 32-bit enumeration at namespace scope. An explicit value must be a decimal literal.
#define BRANWICK_ENUM(Name, ...)                                \
    enum class Name : int { __VA_ARGS__ };                      \
    constexpr ::Branwick::EnumDeclaration DeclarationOf(Name) { \
        return {#Name, #__VA_ARGS__};                           \
    }

namespace Branwick::inline Keel {

struct EnumDeclaration {
    std::string_view Name;
    std::string_view Members;  // as written between the braces
};

struct EnumMember {
    std::string_view Name;
    int Value = 0;
};

template <class E>
concept NamedEnum = requires(E value) {
    DeclarationOf(value);
};

std::vector<EnumMember> ListEnumMembers(const EnumDeclaration& declaration);

template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return DeclarationOf(E{}).Name;
}

// In ascending order of value; members of equal value keep their declared order.
template <NamedEnum E>
std::span<const EnumMember> EnumMembers() {
    static const std::vector<EnumMember> members = ListEnumMembers(DeclarationOf(E{}));
    return members;
}

// Empty for a value that is no member, as one read from a file may be.
template <NamedEnum E>
std::string_view EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.Value == int(value))
            return member.Name;
    return {};
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>())
        if (member.Name == name)
            return E(member.Value);
    return std::nullopt;
}

}
