// The command line. An argument that begins with a dash is a flag, and the next one is its value unless it is a
// flag too; so a negative number is never a value.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Branwick::inline Client {
namespace Flag {

/// main() hands its arguments over before anything asks.
void Parse(std::span<const char* const> arguments);

bool HasFlag(std::string_view name);
/// A flag that is present without a value gives the empty text, not the fallback.
std::string GetFlag(std::string_view name, std::string_view fallback);
int GetIntFlag(std::string_view name, int fallback);
void SetFlag(std::string_view name, std::string_view value);

}
}
