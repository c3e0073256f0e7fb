// What the game does with each kind of input, other than a level, that may be damaged or hostile.
#pragma once

#include <span>
#include <string_view>

namespace Branwick {

struct UntrustedInput {
    // Also its folder in fuzz/corpus/.
    std::string_view Kind;
    // False when the input is refused. Whatever it throws is a fault of the game's. It writes to the data folder, and
    // the runtime has to be shut down before the next call.
    bool (*Feed)(std::string_view input);

    static std::span<const UntrustedInput> All();
};

}
