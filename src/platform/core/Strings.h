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

}
