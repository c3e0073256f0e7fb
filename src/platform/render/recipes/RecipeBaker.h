// Follows a recipe line by line, and through the recipes it uses, to make a model.
#pragma once

#include <string>

#include "platform/render/recipes/BakedModel.h"

namespace Branwick {

class RecipeBook;

/// `model` is the rest of a "use" line.
BakedModel BakeRecipe(const RecipeBook& book, const std::string& model);

}
