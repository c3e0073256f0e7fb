#pragma once

// The one piece of markup that labels understand: <color=#RRGGBB> or <color=#RRGGBBAA> up to </color>.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Branwick {

struct MarkedText {
    std::u32string Characters;
    std::vector<std::optional<uint32_t>> Colors;  // 0xRRGGBBAA for each character; absent outside any tag
};

// Tags nest. A malformed tag is ordinary text, an unclosed one runs to the end, and a stray closing tag is dropped.
MarkedText ParseMarkup(std::string_view text);
MarkedText PlainText(std::string_view text);

}
