/*
 * Turns following an empty handle into a logic_error that names the pointer type.
 */
#include "platform/core/Handle.h"

#include <stdexcept>

#include "platform/core/TypeName.h"

namespace Branwick {

void ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error("Followed an empty handle to " + ReadableTypeName(pointerType));
}

}
