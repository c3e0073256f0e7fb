// Reads a model that somebody else made, with its textures. Such a file can name any other file, so nothing outside
// the model's own folder is ever opened.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Branwick {

struct ImportedModel {
    struct Piece {
        MeshRef Geometry;
        MaterialRef Look;
    };
    std::vector<Piece> Pieces;
    Bounds Extent;
    /// The textures and other files it needs, relative to its folder, in the order they were read.
    std::vector<std::string> UsedFiles;
};

namespace ModelImporter {

/// Makes the material of a name, given whether it is see-through. The importer then gives it its texture.
using MaterialMaker = std::function<MaterialRef(const std::string& name, bool hasAlpha)>;

/// By the extension, in any letter case.
bool Supports(const std::filesystem::path& file);

/// Throws FileError, also when the file is of another kind than its extension says or needs more memory than a
/// model may take. A texture that cannot be read is left out.
ImportedModel Load(const std::filesystem::path& file, const MaterialMaker& makeMaterial);

}

}
