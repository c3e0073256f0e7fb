// One line of a level source: a command, its words in order, and `name:value` options anywhere among them. Whatever is
// wrong with it is reported with the file and the line.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "utility/grid/Vector2I.h"
#include "utility/text/EnumNames.h"

namespace Branwick {

class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Line {
public:
    /// Leaves out blank lines and comments, which run from "# " to the end of the line.
    static std::vector<Line> ReadAll(std::string_view text, const std::string& fileName);

    bool HasWord() const { return !_words.empty(); }
    bool HasPoint() const { return HasWord() && _words.front().find(',') != std::string::npos; }
    std::string Word();
    int Int() { return AsInt(Word()); }
    float Number() { return AsNumber(Word()); }
    Vec2 Point() { return AsPoint(Word()); }
    Vector2I Cell() { return AsCell(Word()); }

    std::optional<std::string> Option(const std::string& name);
    std::optional<int> IntOption(const std::string& name);
    std::optional<float> NumberOption(const std::string& name);
    /// Takes the word if it is anywhere among the rest.
    bool Flag(std::string_view word);

    int AsInt(std::string_view text) const;
    float AsNumber(std::string_view text) const;
    Vec2 AsPoint(std::string_view text) const;
    Vector2I AsCell(std::string_view text) const;
    template <NamedEnum Enum>
    Enum As(std::string_view text) const {
        if (const auto value = ParseEnum<Enum>(text))
            return *value;
        Fail("unknown name \"" + std::string(text) + "\"");
    }

    /// Fails when something has not been taken.
    void ExpectEnd() const;
    [[noreturn]] void Fail(const std::string& problem) const;

private:
    std::string _place;
    std::deque<std::string> _words;
    std::map<std::string, std::string> _options;
};

}
