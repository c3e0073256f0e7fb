/*
 * Loads the palette and recipes of a folder at once, but bakes a model only when it is asked for.
 * Bake sends names with a dot to the file importer and the rest to the baker, which comes back
 * here for nested recipes and colours. Results are kept for the life of the book.
 */
#include "platform/render/recipes/RecipeBook.h"

#include <fmt/format.h>

#include "platform/io/Files.h"
#include "platform/render/HtmlColor.h"
#include "platform/render/recipes/ModelFile.h"
#include "platform/render/recipes/RecipeBaker.h"
#include "platform/render/recipes/RecipeLine.h"

namespace Branwick {
namespace {

constexpr std::string_view PaletteFile = "palette.json";

std::string_view FirstWord(std::string_view model) {
    return model.substr(0, model.find(' '));
}

// Only the first word counts, so the dot in "cottage 0,0,0 1.2" does not make it a file.
bool NamesFile(std::string_view model) {
    return FirstWord(model).find('.') != std::string_view::npos;
}

}

Color ReadHexColor(const Json& value) {
    const std::optional<Color> color = ParseHtmlColor(value.As<std::string>());
    if (!color)
        value.Fail("expected a colour such as \"#d0643c\"");
    return *color;
}

RecipeBook::RecipeBook(std::filesystem::path folder) : _folder(std::move(folder)) {
    for (const auto& [name, value] : Json::Load(_folder / PaletteFile).Members())
        _palette[name] = ReadHexColor(value);

    for (const std::filesystem::path& file : Files::List(_folder, ".json")) {
        if (file.filename() == PaletteFile)
            continue;
        // Names must be unique across the whole folder, not just within a file.
        for (const auto& [name, recipe] : Json::Load(file).Members())
            if (const auto [entry, isNew] = _recipes.emplace(name, recipe); !isNew)
                recipe.Fail("there is a recipe of this name in " + entry->second.Source());
    }
}

// The whole text is the key: "cottage" and "cottage A=red" are baked and kept separately. If
// baking throws, nothing is stored and the next call tries again.
ModelRef RecipeBook::Bake(const std::string& model) const {
    if (const auto baked = _baked.find(model); baked != _baked.end())
        return baked->second;
    BakedModel baked = NamesFile(model) ? ImportModelFile(_folder / model) : BakeRecipe(*this, model);
    return _baked[model] = std::make_shared<const BakedModel>(std::move(baked));
}

// Looks at the name alone, so baking can still fail on the rest of the text or on the contents.
bool RecipeBook::Has(std::string_view model) const {
    return NamesFile(model) ? Files::Exists(_folder / model) : _recipes.contains(FirstWord(model));
}

const Json& RecipeBook::Recipe(std::string_view name) const {
    const auto recipe = _recipes.find(name);
    if (recipe == _recipes.end())
        throw RecipeError(fmt::format("unknown recipe \"{}\"", name));
    return recipe->second;
}

Color RecipeBook::PaletteColor(std::string_view name) const {
    const auto color = _palette.find(name);
    if (color == _palette.end())
        throw RecipeError(fmt::format("unknown colour \"{}\"", name));
    return color->second;
}

}
