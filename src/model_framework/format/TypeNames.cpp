/*
 * Builds the complete type names that streams carry: a namespace and bare name, then the module
 * and its version details. Readers look types up by this whole text, so even its spaces and commas
 * belong to the stored format.
 */
#include "model_framework/format/TypeNames.h"

#include <fmt/format.h>

namespace Branwick::inline Mirrorcast::TypeNames {

namespace {

std::string InModule(std::string_view space, std::string_view name, std::string_view module) {
    return fmt::format("{}.{}, {}, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", space, name, module);
}

}  // namespace

std::string Standard(std::string_view name) {
    return fmt::format("System.{}, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089", name);
}

std::string Grid(std::string_view name) {
    return InModule("Keel.Types", name, FrameworkModule);
}

std::string Game(std::string_view name) {
    return InModule("Shared.Model", name, GameModule);
}

std::string Runtime(std::string_view name) {
    return InModule("Branwick", name, RuntimeCoreModule);
}

// The number before the brackets is the argument count. Arguments A and B give a bracket part of
// [[A],[B]], whose doubled brackets are what the type registry looks for when it takes a name
// apart.
std::string Generic(std::string_view node, std::initializer_list<std::string_view> arguments) {
    const std::string name = fmt::format("{}`{}[[{}]]", node, arguments.size(), fmt::join(arguments, "],["));
    return InModule("Mirrorcast.Implementation.Model", name, FrameworkModule);
}

}  // namespace Branwick::inline Mirrorcast::TypeNames
