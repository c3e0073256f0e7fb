// Gives every name a number of its own, the same for as long as the program runs, so that what is kept by name can be
// found by number where a look-up by text would cost a trip to memory. Names are never forgotten; any thread may ask.
#pragma once

#include <optional>
#include <string_view>

namespace Branwick::inline Keel::NameNumbers {

// Numbers count from 0 in the order the names were first asked for.
int Of(std::string_view name);

// The number of a name that was asked for before, without giving one to a new name.
std::optional<int> Find(std::string_view name);

}
