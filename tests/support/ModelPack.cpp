/*
 * Turns one text into a folder of model files, runs the game's importer on the first of them and
 * checks the result. The two feeding functions do this for arbitrary input and keep two outcomes
 * apart: a FileError from the importer means that a model was refused, while a result that breaks
 * a promise throws std::logic_error, which nothing here catches. Each works in its own subfolder
 * of the data folder, and unpacking empties that subfolder first.
 */
#include "support/ModelPack.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/io/Files.h"
#include "platform/io/Folders.h"
#include "platform/render/Bitmap.h"

namespace Branwick {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FileMark = "@@ ";
constexpr std::size_t MostFiles = 8;

void Require(bool holds, const char* promise) {
    if (!holds)
        throw std::logic_error(fmt::format("Broken promise: {}", promise));
}

bool FitsLimits(const Texture& texture) {
    // Both sides are widened to 64 bits before they are multiplied, so a large product cannot wrap
    // round and pass as small.
    return texture.Width() > 0 && texture.Height() > 0 &&
           std::max(texture.Width(), texture.Height()) <= Bitmap::MaxSide &&
           std::uint64_t(texture.Width()) * std::uint64_t(texture.Height()) <= Bitmap::MaxPixels;
}

// Normals and texture positions may be missing altogether, but if present there must be one for
// each vertex. A mesh without indices passes; otherwise they come in threes, each below the number
// of vertices.
void CheckPromises(const ImportedModel& model) {
    Require(!model.Pieces.empty(), "an imported model has shapes");
    for (const auto& [mesh, material] : model.Pieces) {
        const std::size_t vertices = mesh->Positions.size();
        Require(mesh->Normals.empty() || mesh->Normals.size() == vertices, "every vertex has its normal");
        Require(mesh->Uvs[0].empty() || mesh->Uvs[0].size() == vertices, "every vertex has its texture position");
        Require(mesh->Indices.size() % 3 == 0, "the faces are triangles");
        Require(std::ranges::all_of(mesh->Indices, [&](auto index) { return index < vertices; }),
                "every corner is a vertex");
        Require(material && (!material->MainTexture.V() || FitsLimits(*material->MainTexture.V())),
                "a texture stays within the limits");
    }
    // The path is normalised before its first part is compared: "a/../b" becomes "b" and passes,
    // while "a/../../b" becomes "../b" and breaks the promise.
    for (const std::string& file : model.UsedFiles)
        Require(!file.empty() && fs::path(file).is_relative() && *fs::path(file).lexically_normal().begin() != "..",
                "a model uses files of its folder only");
}

}  // namespace

std::optional<fs::path> ModelPack::Unpack(std::string_view pack, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (!pack.starts_with(FileMark))
        return std::nullopt;
    std::optional<fs::path> model;
    // What follows the eighth file is dropped without an error, and the model is still returned.
    for (std::size_t count = 0; !pack.empty() && count < MostFiles; ++count) {
        // The text always starts with a mark here: the check above sees to the first pass, and
        // later passes begin where the search for the next mark stopped.
        pack.remove_prefix(FileMark.size());
        const std::size_t nameEnd = std::min(pack.find('\n'), pack.size());
        const std::string name(pack.substr(0, nameEnd));
        pack.remove_prefix(std::min(nameEnd + 1, pack.size()));
        // The newline before a mark belongs to neither file: "@@ a\nx\n@@ b\ny" writes "x" and
        // "y". Without a further mark, the rest of the text is the content.
        const std::size_t contentEnd = std::min(pack.find(fmt::format("\n{}", FileMark)), pack.size());
        // A name that no file may have, or two files of one name, make no model.
        if (!Files::IsPlainName(name) || Files::Exists(folder / name))
            return std::nullopt;
        try {
            Files::Write(folder / name, pack.substr(0, contentEnd));
        } catch (const FileError&) {
            return std::nullopt;
        }
        pack.remove_prefix(std::min(contentEnd + 1, pack.size()));
        if (!model)
            model = folder / name;
    }
    return model;
}

ImportedModel ModelPack::Import(const fs::path& model) {
    ImportedModel imported = ModelImporter::Load(model, [](const std::string& name, bool hasAlpha) {
        return MakeMaterial({.Name = name, .Blend = hasAlpha ? Blending::Alpha : Blending::Opaque});
    });
    CheckPromises(imported);
    return imported;
}

bool ModelPack::FeedModel(std::string_view pack) {
    const auto model = Unpack(pack, Folders::Data() / "model");
    if (!model)
        return false;
    try {
        Import(*model);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

// The texture's name lets a TGA file be recognised; the other formats are known by their content.
bool ModelPack::FeedPicture(std::string_view picture) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(picture.data()), picture.size());
    const auto decoded = Bitmap::Decode(bytes);
    // The product is taken in 64 bits here too, and an undecodable picture is no failure.
    Require(!decoded || (decoded->Width() > 0 &&
                         std::uint64_t(decoded->Width()) * std::uint64_t(decoded->Height()) <= Bitmap::MaxPixels),
            "a decoded picture stays within the limits");

    const std::string pack =
        "@@ picture.obj\nmtllib picture.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvt 0 0\nvt 1 0\nvt 0 1\nusemtl look\n"
        "f 1/1 2/2 3/3\n@@ picture.mtl\nnewmtl look\nmap_Kd picture.tga\n";
    // The picture is written only after unpacking, which would have deleted it. Keeping it out of
    // the pack also lets it hold any bytes, even a line that looks like a mark.
    const fs::path model = Unpack(pack, Folders::Data() / "picture").value();
    Files::Write(model.parent_path() / "picture.tga", picture);
    // Nothing is caught here, unlike in FeedModel: the model around the picture is sound, so an
    // import that throws counts as a failure and not as a refusal.
    const ImportedModel imported = Import(model);
    Require(imported.Pieces.size() == 1, "a sound model stays whole, whatever its texture");
    // Either route is enough, since a TGA may load as a texture by its name although the plain
    // decoder does not know it.
    return decoded || imported.Pieces[0].Look->MainTexture.V();
}

}  // namespace Branwick
