// Names of C++ types, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace Branwick {

std::string ReadableTypeName(const std::type_info& type);

}
