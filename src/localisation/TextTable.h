#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Branwick {

/// The texts of one language, by key.
using TextTable = std::unordered_map<std::string_view, std::string>;

/// Reads the "Key = text" lines of a language file. The keys point into the file, which must outlive the table.
/// Throws std::invalid_argument on a malformed line, an unknown escape or a repeated key.
TextTable ParseTextTable(std::string_view file);

}
