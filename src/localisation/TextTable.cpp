/*
 * Turns the text of a language file into a table from key to text. ParseTextTable cuts the file
 * line by line, skips empty lines and those starting with '#', and splits the others into key and
 * escaped text. Keys remain views into the file, while texts are copied because unescaping changes
 * them.
 */
#include "localisation/TextTable.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Branwick {
namespace {

constexpr std::string_view Separator = " = ";
constexpr std::string_view NoBreakSpace = "\u00A0";

[[noreturn]] void Refuse(std::string_view problem, std::string_view where) {
    throw std::invalid_argument(fmt::format("{} in a language file: {}", problem, where));
}

std::string Unescape(std::string_view written) {
    std::string text;
    std::string_view rest = written;
    for (std::size_t at = rest.find('\\'); at != std::string_view::npos; at = rest.find('\\')) {
        text += rest.substr(0, at);
        // A backslash at the very end gives an escape of one character, which matches neither case
        // and is refused.
        const std::string_view escape = rest.substr(at, 2);
        if (escape == "\\n")
            text += '\n';
        else if (escape == "\\_")
            text += NoBreakSpace;
        else
            Refuse("Unknown escape", written);
        rest.remove_prefix(at + escape.size());
    }
    return text += rest;
}

std::string_view TakeLine(std::string_view& file) {
    const std::string_view line = file.substr(0, file.find('\n'));
    // The min covers a last line without a newline, where size + 1 would run past the end.
    file.remove_prefix(std::min(line.size() + 1, file.size()));
    return line;
}

}

TextTable ParseTextTable(std::string_view file) {
    TextTable table;
    while (!file.empty()) {
        const std::string_view line = TakeLine(file);
        if (line.empty() || line.starts_with('#'))
            continue;

        // The first separator splits, so "A = b = c" gives the key "A" and the text "b = c".
        const std::size_t split = line.find(Separator);
        if (split == std::string_view::npos)
            Refuse("Malformed line", line);
        if (!table.emplace(line.substr(0, split), Unescape(line.substr(split + Separator.size()))).second)
            Refuse("Repeated key", line);
    }
    return table;
}

}
