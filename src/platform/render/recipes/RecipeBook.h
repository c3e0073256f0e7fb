// The model recipes of a folder and their palette. A model is baked when it is first asked for, and then shared.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/Json.h"
#include "platform/render/recipes/BakedModel.h"

namespace Branwick {

class RecipeBook {
public:
    /// Reads "palette.json" and every other JSON file of the folder. Throws JsonError or FileError.
    explicit RecipeBook(std::filesystem::path folder);

    /// `model` is a recipe's name with whatever else a "use" line takes ("cottage 0,0,0 1.2 A=red"), or the name of
    /// a model file in the folder ("castle.glb"). Throws JsonError for a fault in a recipe, RecipeError for one in
    /// `model` itself, and FileError for a model file that cannot be read.
    ModelRef Bake(const std::string& model) const;
    /// Whether the recipe or the file is there; bakes nothing.
    bool Has(std::string_view model) const;

    /// Both throw RecipeError for an unknown name.
    const Json& Recipe(std::string_view name) const;
    Color PaletteColor(std::string_view name) const;

private:
    std::filesystem::path _folder;
    std::map<std::string, Color, std::less<>> _palette;
    std::map<std::string, Json, std::less<>> _recipes;
    mutable std::map<std::string, ModelRef, std::less<>> _baked;
};

/// Reads "#rrggbb"; fails on the value otherwise.
Color ReadHexColor(const Json& value);

}
