// Reads a model that somebody else made, with its textures. Such a file can name any other file, so nothing outside
// the model's own folder is ever opened.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace Branwick {

/// What a model takes, which a caller may bound beyond the limits of one model.
struct ModelSize {
    std::uint64_t Vertices = 0;
    std::uint64_t TexturePixels = 0;
};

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

/// Reads it at once, waiting for its reader. Throws FileError, also when the file is of another kind than its extension
/// says or needs more memory than a model may take. A texture that cannot be read is left out.
ImportedModel Load(const std::filesystem::path& file, const MaterialMaker& makeMaterial);

}

/// A model being read without holding up the frame, since its reader may take seconds before it is given up. A few
/// are read side by side, so that slow ones do not add up. Await it, or Poll() it once a frame, then Take() it on the
/// main thread. Destroying it gives up the reading.
class ModelReading final : public Wait {
public:
    explicit ModelReading(std::filesystem::path file);
    /// The model's way from a folder that others cannot redirect: it and the files it names are reached from the root
    /// one name at a time, without following a link, also where the way itself leads.
    ModelReading(std::filesystem::path root, std::filesystem::path way);
    ModelReading(ModelReading&&) noexcept;
    ModelReading& operator=(ModelReading&&) noexcept;
    ~ModelReading() override;

    /// How many readings have neither ended nor been given up.
    static int Unfinished();

    const std::filesystem::path& File() const { return _file; }
    /// Tells whether the reading has ended.
    bool Poll();
    bool KeepWaiting() override { return !Poll(); }
    /// Told what the model takes before any of its meshes or textures is made; it refuses the model by throwing.
    using Admission = std::function<void(const ModelSize&)>;
    /// Once Poll() has answered true. Throws FileError as ModelImporter::Load does, and what the admission throws.
    ImportedModel Take(const ModelImporter::MaterialMaker& makeMaterial, const Admission& admit = {});

private:
    friend ImportedModel ModelImporter::Load(const std::filesystem::path&, const ModelImporter::MaterialMaker&);
    struct Reader;

    std::filesystem::path _root, _way, _file;
    std::unique_ptr<Reader> _reader;
};

}
