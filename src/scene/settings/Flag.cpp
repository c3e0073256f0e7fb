/*
 * Keeps the command line's flags in one map from name to text, which Parse fills and the getters
 * read.
 */
#include "scene/settings/Flag.h"

#include <map>

#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"

namespace Branwick::inline Client {
namespace Flag {
namespace {

// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, std::string, std::less<>> Flags;
const ResetOnShutdown reset{[] { Flags.clear(); }};

bool IsFlag(std::string_view argument) {
    return argument.starts_with('-');
}

}

void Parse(std::span<const char* const> arguments) {
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const bool hasValue = index + 1 < arguments.size() && !IsFlag(arguments[index + 1]);
        // Only one dash is dropped, so "--x" is stored as "-x". A value is visited again on the
        // next round and skipped, as it has no dash.
        if (IsFlag(arguments[index]))
            SetFlag(arguments[index] + 1, hasValue ? arguments[index + 1] : "");
    }
}

bool HasFlag(std::string_view name) {
    return Flags.contains(name);
}

std::string GetFlag(std::string_view name, std::string_view fallback) {
    const auto flag = Flags.find(name);
    return flag == Flags.end() ? std::string(fallback) : flag->second;
}

int GetIntFlag(std::string_view name, int fallback) {
    return ParseInt(GetFlag(name, "")).value_or(fallback);
}

void SetFlag(std::string_view name, std::string_view value) {
    // A repeated flag keeps its last value.
    Flags[std::string(name)] = value;
}

}
}
