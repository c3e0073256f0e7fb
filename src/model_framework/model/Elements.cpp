/*
 * Throws the errors that lists and dictionaries share: std::invalid_argument for an absent record,
 * std::logic_error for a walk overlapped by a change.
 */
#include "model_framework/model/Elements.h"

#include <stdexcept>

namespace Branwick::inline Mirrorcast {

void RefuseAbsentElement() {
    throw std::invalid_argument("A list or dictionary of records cannot hold an absent one.");
}

void RefuseChangedWalk() {
    throw std::logic_error("The collection was changed while it was being walked.");
}

}  // namespace Branwick::inline Mirrorcast
