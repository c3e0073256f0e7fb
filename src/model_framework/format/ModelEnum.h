// MODEL_ENUM defines a 32-bit enumeration whose members are known at run time, so that it can be stored in the model,
// printed and offered in a drop-down:
//
//     MODEL_ENUM(Weather, Clear, Rain, Snow = 10);
#pragma once

#include "model_framework/format/TypeNames.h"
#include "model_framework/format/TypeRegistry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A member's explicit value must be a decimal number.
#define MODEL_ENUM(Name, ...)                                                                        \
    enum class Name : std::int32_t { __VA_ARGS__ };                                                  \
    inline const ::Branwick::EnumDescription& DescribeEnum(Name) {                                   \
        static const ::Branwick::EnumDescription description(#Name, #__VA_ARGS__);                   \
        return description;                                                                          \
    }                                                                                                \
    inline const ::Branwick::TypeRegistration Name##Registration(::Branwick::TypeNames::Game(#Name), \
                                                                 ::Branwick::StoredLayout::Bytes, sizeof(Name))

namespace Branwick::inline Mirrorcast {

struct EnumDescription {
    struct Member {
        std::string_view Name;
        std::int32_t Value = 0;
    };

    EnumDescription(std::string_view name, std::string_view declaration);

    // The number itself when no member has it.
    std::string NameOf(std::int32_t value) const;
    std::optional<std::int32_t> ValueOf(std::string_view name) const;

    std::string TypeName;
    std::vector<Member> Members;  // in the order of their values
};

// The trimmed items of a macro's stringised arguments.
std::vector<std::string_view> SplitDeclaration(std::string_view declaration);

template <class E>
concept ModelEnum = requires(E value) {
    DescribeEnum(value);
};

template <ModelEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(std::int32_t(value));
}

template <ModelEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto value = DescribeEnum(E{}).ValueOf(name);
    return value ? std::optional(E(*value)) : std::nullopt;
}

template <ModelEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : DescribeEnum(E{}).Members)
        values.push_back(E(member.Value));
    return values;
}

}  // namespace Branwick::inline Mirrorcast
