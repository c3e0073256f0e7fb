/*
 * Turns one line of recipe text into a RecipeLine and gives checked access to its parts. Parse
 * splits the text at spaces and sorts the tokens, by their characters and position, into Tuples,
 * Substitutions, Words and Options. Tuples become numbers while parsing, but option arguments stay
 * text until Text, Number, Vector or Count reads them, so a bad argument comes to light only when
 * it is asked for. Failures throw RecipeError.
 */
#include "platform/render/recipes/RecipeLine.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Numbers.h"
#include "platform/core/Strings.h"

namespace Branwick {
namespace {

constexpr int MaxCount = 64;

constexpr std::string_view KnownOptions[] = {
    "x",  "z",  "s", "rough", "top", "win", "gable", "hip", "vault", "rx",    "ry",    "rz",
    "mx", "mz", "*", "@",     "o",   "ox",  "oz",    "as",  "spin",  "swing", "slide", "crank",
};

bool StartsWithNumber(std::string_view token) {
    return token.find_first_of("0123456789.-") == 0;
}

// A colon separates values just as a comma does, so "3:0,0,.2" gives 3, 0, 0 and .2. Trimming
// drops the empty value that a colon right after an option's name would leave.
std::vector<std::string> SplitValues(std::string text) {
    std::ranges::replace(text, ':', ',');
    const std::string_view values = Trim(text, ",");
    return values.empty() ? std::vector<std::string>() : Split(values, ',');
}

float ToNumber(std::string_view text) {
    const std::optional<float> number = ParseFloat(text);
    if (!number)
        throw RecipeError(fmt::format("\"{}\" is not a number", text));
    return *number;
}

std::vector<float> ParseTuple(const std::string& token) {
    std::vector<float> numbers;
    for (const std::string& value : SplitValues(token))
        numbers.push_back(ToNumber(value));
    return numbers;
}

RecipeOption ParseOption(const std::string& token) {
    // The name ends at the first digit, dot, minus or colon: "rx-90" splits into "rx" and "-90".
    // Without any of these the search gives npos, which min cuts down to the whole token.
    const size_t nameLength = std::min(token.find_first_of("0123456789.-:"), token.size());
    RecipeOption option{token.substr(0, nameLength), SplitValues(token.substr(nameLength))};
    if (std::ranges::find(KnownOptions, option.Name) == std::end(KnownOptions))
        throw RecipeError(fmt::format("unknown option \"{}\"", token));
    return option;
}

}

const std::string& RecipeOption::Text(size_t index) const {
    if (index >= Arguments.size())
        throw RecipeError(fmt::format("option \"{}\" needs {} values", Name, index + 1));
    return Arguments[index];
}

float RecipeOption::Number(size_t index) const {
    return ToNumber(Text(index));
}

// The fallback covers only a missing argument; one that is there but is no number still throws.
float RecipeOption::Number(size_t index, float fallback) const {
    return index < Arguments.size() ? Number(index) : fallback;
}

Vec3 RecipeOption::Vector(size_t first) const {
    return {Number(first), Number(first + 1), Number(first + 2)};
}

int RecipeOption::Count(size_t index, int least) const {
    const std::optional<int> count = ParseInt(Text(index));
    if (!count || *count < least || *count > MaxCount)
        throw RecipeError(fmt::format("option \"{}\" needs a whole number from {} to {}", Name, least, MaxCount));
    return *count;
}

RecipeLine RecipeLine::Parse(std::string_view text) {
    std::vector<std::string> tokens = Split(text, ' ');
    std::erase(tokens, "");
    if (tokens.empty())
        throw RecipeError("the line is empty");

    RecipeLine line;
    line.Kind = tokens[0];
    const size_t wordCount = line.Kind == "key" ? 2 : 1;
    for (size_t i = 1; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        // The order of these tests matters. A number is a tuple wherever it stands, and an equals
        // sign wins over a word. A word is told from an option by its position, not by how many
        // words came before: in "beam .1 s6" the width takes position 1, so "s6" is an option.
        if (StartsWithNumber(token))
            line.Tuples.push_back(ParseTuple(token));
        else if (const size_t sign = token.find('='); sign != std::string::npos)
            line.Substitutions.emplace_back(token.substr(0, sign), token.substr(sign + 1));
        else if (i <= wordCount)
            line.Words.push_back(token);
        else
            line.Options.push_back(ParseOption(token));
    }
    return line;
}

const std::string& RecipeLine::Word(size_t index) const {
    if (index >= Words.size())
        throw RecipeError(fmt::format("a name is missing after \"{}\"", Kind));
    return Words[index];
}

const std::vector<float>& RecipeLine::Tuple(size_t index, size_t leastCount, size_t mostCount) const {
    if (index >= Tuples.size() || Tuples[index].size() < leastCount || Tuples[index].size() > mostCount)
        throw RecipeError(fmt::format("group {} of \"{}\" needs {} numbers", index + 1, Kind, leastCount));
    return Tuples[index];
}

Vec2 RecipeLine::Pair(size_t index) const {
    const std::vector<float>& numbers = Tuple(index, 2, 2);
    return {numbers[0], numbers[1]};
}

Vec3 RecipeLine::Triple(size_t index) const {
    // Tested first, because Tuple would reject a group of one.
    if (index < Tuples.size() && Tuples[index].size() == 1)
        return Vec3(Tuples[index][0]);
    const std::vector<float>& numbers = Tuple(index, 3, 3);
    return {numbers[0], numbers[1], numbers[2]};
}

// If an option is repeated, the first one counts. The pointer goes into Options, so it holds only
// while that vector is unchanged.
const RecipeOption* RecipeLine::Find(std::string_view option) const {
    const auto found = std::ranges::find(Options, option, &RecipeOption::Name);
    return found == Options.end() ? nullptr : &*found;
}

float RecipeLine::OptionOr(std::string_view option, float fallback) const {
    const RecipeOption* found = Find(option);
    return found ? found->Number(0) : fallback;
}

}
