/*
 * Cuts a level source into lines and hands out the parts of each line as typed values. ReadAll
 * sorts a row into ordered words and named options and notes its place for messages. Word, Option
 * and Flag remove what they return, so ExpectEnd can tell what nobody asked for. The As functions
 * only convert and remove nothing. Failures go through Fail, which throws SourceError.
 */
#include "level_packer/Line.h"

#include <fmt/format.h>

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace Branwick {

std::vector<Line> Line::ReadAll(std::string_view text, const std::string& fileName) {
    std::vector<Line> lines;
    int number = 0;
    for (const std::string& row : Split(text, '\n')) {
        Line line;
        // Counts before blank rows are dropped, so the number matches the source, starting at 1.
        line._place = fmt::format("{}:{}", fileName, ++number);
        for (const std::string& word : Split(Trim(row), ' ')) {
            // Only a "#" standing alone starts a comment; "#x" is an ordinary word.
            if (word == "#")
                break;
            if (const size_t colon = word.find(':'); colon != std::string::npos)
                line._options[word.substr(0, colon)] = word.substr(colon + 1);
            else if (!word.empty())
                line._words.push_back(word);
        }
        if (line.HasWord() || !line._options.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

std::string Line::Word() {
    if (!HasWord())
        Fail("the line ends too early");
    std::string word = std::move(_words.front());
    _words.pop_front();
    return word;
}

std::optional<std::string> Line::Option(const std::string& name) {
    // extract takes the option out of the map, so asking a second time finds nothing.
    const auto option = _options.extract(name);
    return option ? std::optional(option.mapped()) : std::nullopt;
}

std::optional<int> Line::IntOption(const std::string& name) {
    const auto text = Option(name);
    // Absent gives nullopt, but a malformed number fails.
    return text ? std::optional(AsInt(*text)) : std::nullopt;
}

std::optional<float> Line::NumberOption(const std::string& name) {
    const auto text = Option(name);
    return text ? std::optional(AsNumber(*text)) : std::nullopt;
}

bool Line::Flag(std::string_view word) {
    return std::erase(_words, word) > 0;
}

int Line::AsInt(std::string_view text) const {
    if (const auto value = ParseInt(text))
        return *value;
    Fail(fmt::format("\"{}\" is not a whole number", text));
}

float Line::AsNumber(std::string_view text) const {
    if (const auto value = ParseFloat(text))
        return *value;
    Fail(fmt::format("\"{}\" is not a number", text));
}

Vec2 Line::AsPoint(std::string_view text) const {
    const auto parts = Split(text, ',');
    if (parts.size() != 2)
        Fail(fmt::format("\"{}\" is not a point x,y", text));
    return {AsNumber(parts[0]), AsNumber(parts[1])};
}

Vector2I Line::AsCell(std::string_view text) const {
    const Vec2 point = AsPoint(text);
    // Rounds down, also below zero: "-0.5,2.7" is cell -1,2.
    return {FloorToInt(point.x), FloorToInt(point.y)};
}

void Line::ExpectEnd() const {
    if (HasWord() || !_options.empty())
        Fail(fmt::format("\"{}\" means nothing here", HasWord() ? _words.front() : _options.begin()->first));
}

void Line::Fail(const std::string& problem) const {
    throw SourceError(_place + ": " + problem);
}

}
