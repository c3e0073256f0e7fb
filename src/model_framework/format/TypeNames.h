// The names under which streams know types. Every stored field carries one, so none of these texts may ever change.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Branwick::inline Mirrorcast::TypeNames {

inline constexpr std::string_view FrameworkModule = "Branwick.Framework";
inline constexpr std::string_view GameModule = "Branwick.Game";
inline constexpr std::string_view RuntimeCoreModule = "Branwick.Runtime.Core";
inline constexpr std::string_view RuntimeUmbrellaModule = "Branwick.Runtime";

inline constexpr std::string_view Leaf = "ModelProperty";
inline constexpr std::string_view List = "ListModelProperty";
inline constexpr std::string_view Dictionary = "DictionaryModelProperty";

// Each takes a type's bare name and adds its namespace and module.
std::string Standard(std::string_view name);
std::string Grid(std::string_view name);
std::string Game(std::string_view name);
std::string Runtime(std::string_view name);

// Leaf, List or Dictionary over the given complete type names.
std::string Generic(std::string_view node, std::initializer_list<std::string_view> arguments);

}  // namespace Branwick::inline Mirrorcast::TypeNames
