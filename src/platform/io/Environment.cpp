/*
 * Copies the value into a string, so that an unset variable and an empty one look alike.
 */
#include "platform/io/Environment.h"

#include <cstdlib>

namespace Branwick {

std::string EnvironmentSetting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace Branwick
