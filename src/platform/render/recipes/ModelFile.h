// Brings in a model made with other tools, in any format that Assimp reads, in place of a recipe.
#pragma once

#include <filesystem>

#include "platform/render/recipes/BakedModel.h"

namespace Branwick {

/// One still, flat-shaded mesh in the file's vertex colours, or else its materials' colours. Throws FileError.
BakedModel ImportModelFile(const std::filesystem::path& path);

}
