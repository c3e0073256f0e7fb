/*
 * Copies a pattern character by character and swaps each numbered placeholder for the text of its
 * argument.
 */
#include "platform/ui/text/TextFormat.h"

#include <charconv>

namespace Branwick {

std::string FormatText(std::string_view pattern, const TextArguments& arguments) {
    std::string result;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        if (*at == '{') {
            size_t index = 0;
            const auto [close, error] = std::from_chars(at + 1, end, index);
            // In {12 the digits run up to the end, so close must be compared with end before it is
            // read.
            if (error == std::errc{} && close != end && *close == '}' && index < arguments.size()) {
                result += arguments[index].Text;
                at = close;
                continue;
            }
        }
        result += *at;
    }
    return result;
}

}
