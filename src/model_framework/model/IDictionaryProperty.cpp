/*
 * Builds the messages for key errors and throws them; keys arrive already turned into text, so one
 * pair of functions serves dictionaries of any type.
 */
#include "model_framework/model/IDictionaryProperty.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Branwick::inline Mirrorcast {

void IDictionaryProperty::RefuseMissingKey(std::string_view key) {
    throw std::out_of_range(fmt::format("The key \"{}\" is not in the dictionary.", key));
}

void IDictionaryProperty::RefuseDuplicateKey(std::string_view key) {
    throw std::invalid_argument(fmt::format("The key \"{}\" is already in the dictionary.", key));
}

}  // namespace Branwick::inline Mirrorcast
