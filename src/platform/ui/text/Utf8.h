#pragma once

// Conversion between the UTF-8 that texts are kept in and the code points that are measured and edited.

#include <string>
#include <string_view>

namespace Branwick {

// Bytes that are not valid UTF-8 each become the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}
