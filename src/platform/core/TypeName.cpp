/*
 * Turns the compiler's name for a type into readable C++.
 */
#include "platform/core/TypeName.h"

#include <boost/core/demangle.hpp>

namespace Branwick {

std::string ReadableTypeName(const std::type_info& type) {
    return boost::core::demangle(type.name());
}

}
