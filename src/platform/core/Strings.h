// The few operations on UTF-8 text that the standard library lacks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Branwick {

std::string_view Trim(std::string_view text, std::string_view characters = " \t\r\n");

/// Keeps empty pieces: an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, char separator);

/// At most that many bytes of the text, never ending inside a character.
std::string CutShort(std::string_view text, std::size_t maxBytes);

/// Changes only the letters A to Z.
std::string ToLower(std::string_view text);

/// Each byte that belongs to no well-formed UTF-8 character becomes U+FFFD, the rest is kept as it is. A stray
/// continuation byte, a cut sequence, an overlong form, a surrogate and a code point past U+10FFFF are not well-formed.
std::string ReplaceBadUtf8(std::string_view text);

}
