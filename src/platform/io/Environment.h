// Settings that whoever starts the game passes as environment variables.
#pragma once

#include <string>

namespace Branwick {

/// The variable's value, or "" when it is not set.
std::string EnvironmentSetting(const char* name);

}  // namespace Branwick
