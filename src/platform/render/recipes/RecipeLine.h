// One line of a model recipe, such as "box brick/slate 0,0,0 2,1,1 gable:.4 ry90", split into its parts.
// docs/templates.md describes the language.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"

namespace Branwick {

/// What is wrong with a line. The recipe book adds the file and the place.
class RecipeError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// A modifier such as "ry90", "spin:z,2" or "*3:0,0,.2": a name and its arguments.
struct RecipeOption {
    std::string Name;
    std::vector<std::string> Arguments;

    const std::string& Text(size_t index) const;
    float Number(size_t index) const;
    float Number(size_t index, float fallback) const;
    Vec3 Vector(size_t first) const;
    /// A whole number of copies, sides or windows.
    int Count(size_t index, int least) const;
};

struct RecipeLine {
    std::string Kind;
    /// The names that follow the kind: colours, a recipe, a clip, a node.
    std::vector<std::string> Words;
    std::vector<std::vector<float>> Tuples;
    std::vector<RecipeOption> Options;
    std::vector<std::pair<std::string, std::string>> Substitutions;

    /// Everything here throws RecipeError.
    static RecipeLine Parse(std::string_view text);

    const std::string& Word(size_t index) const;
    const std::vector<float>& Tuple(size_t index, size_t leastCount, size_t mostCount) const;
    float Scalar(size_t index) const { return Tuple(index, 1, 1)[0]; }
    Vec2 Pair(size_t index) const;
    /// A single number stands for all three.
    Vec3 Triple(size_t index) const;

    const RecipeOption* Find(std::string_view option) const;
    float OptionOr(std::string_view option, float fallback) const;
};

}
