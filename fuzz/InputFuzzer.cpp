// Feeds damaged input to the reader that BRANWICK_FUZZ_KIND names. Start it through fuzz/run, which also keeps it
// away from the player's own data.
#include "platform/core/Runtime.h"
#include "platform/io/Environment.h"
#include "support/front_end/UntrustedInput.h"

#include <cstdint>
#include <stdexcept>

using namespace Branwick;

namespace {

const UntrustedInput& ChosenInput() {
    const std::string kind = EnvironmentSetting("BRANWICK_FUZZ_KIND");
    for (const UntrustedInput& input : UntrustedInput::All()) {
        if (input.Kind == kind)
            return input;
    }
    throw std::invalid_argument("BRANWICK_FUZZ_KIND names no kind of input");
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const UntrustedInput& input = ChosenInput();
    input.Feed({reinterpret_cast<const char*>(data), size});
    Runtime::Shutdown();
    return 0;
}
