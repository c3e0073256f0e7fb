#include "platform/render/import/ModelImporter.h"

#include <IL/il.h>
#include <assimp/DefaultIOSystem.h>
#include <assimp/postprocess.h>
#include <assimp/scene.h>

#include <algorithm>
#include <assimp/Importer.hpp>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/io/Files.h"

namespace Branwick {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Extensions[] = {".obj", ".fbx", ".gltf", ".glb", ".dae", ".3ds", ".ply", ".stl"};

/// The importer's way to the disk.
class ModelFolder final : public Assimp::DefaultIOSystem {
public:
    ModelFolder(const fs::path& model, std::vector<std::string>& used) : _model(fs::canonical(model)), _used(used) {}

    /// None for what is missing or lies outside, also by way of a link.
    std::optional<fs::path> Find(std::string name) const {
        std::ranges::replace(name, '\\', '/');
        std::error_code failed;
        const fs::path file = fs::canonical(_model.parent_path() / name, failed);
        if (failed || !Files::Exists(file) || *file.lexically_relative(_model.parent_path()).begin() == "..")
            return std::nullopt;
        return file;
    }

    std::optional<fs::path> Use(const std::string& name) {
        auto file = Find(name);
        if (file && *file != _model) {
            const std::string relative = file->lexically_relative(_model.parent_path());
            if (std::ranges::find(_used, relative) == _used.end())
                _used.push_back(relative);
        }
        return file;
    }

    bool Exists(const char* name) const override { return Find(name).has_value(); }
    Assimp::IOStream* Open(const char* name, const char*) override {
        const auto file = Use(name);
        return file ? DefaultIOSystem::Open(file->c_str(), "rb") : nullptr;
    }

    const fs::path& Model() const { return _model; }

private:
    fs::path _model;
    std::vector<std::string>& _used;
};

std::optional<Bitmap> DecodeTexture(std::span<const std::uint8_t> bytes) {
    [[maybe_unused]] static const bool ready = (ilInit(), ilEnable(IL_ORIGIN_SET), ilOriginFunc(IL_ORIGIN_LOWER_LEFT));
    const ILuint image = ilGenImage();
    ilBindImage(image);
    std::optional<Bitmap> picture;
    if (!bytes.empty() && ilLoadL(IL_TYPE_UNKNOWN, bytes.data(), static_cast<ILuint>(bytes.size())) &&
        ilConvertImage(IL_RGBA, IL_UNSIGNED_BYTE)) {
        const int width = ilGetInteger(IL_IMAGE_WIDTH), height = ilGetInteger(IL_IMAGE_HEIGHT);
        if (std::min(width, height) > 0 && std::max(width, height) <= Bitmap::MaxSide) {
            picture.emplace(width, height);
            ilCopyPixels(0, 0, 0, width, height, 1, IL_RGBA, IL_UNSIGNED_BYTE, picture->Pixels().data());
        }
    }
    ilDeleteImage(image);
    return picture;
}

std::optional<Bitmap> ReadTexture(const aiScene& scene, const aiMaterial& material, ModelFolder& folder) {
    aiString name;
    if (material.GetTexture(aiTextureType_DIFFUSE, 0, &name) != AI_SUCCESS)
        return std::nullopt;
    // Without a height, an embedded texture is a whole picture file of that many bytes.
    if (const aiTexture* embedded = scene.GetEmbeddedTexture(name.C_Str()); embedded && embedded->mHeight == 0)
        return DecodeTexture({reinterpret_cast<const std::uint8_t*>(embedded->pcData), embedded->mWidth});
    if (const auto file = folder.Use(name.C_Str()))
        return DecodeTexture(Files::ReadBytes(*file));
    Log::Warning("The texture {} is not in the model's folder", name.C_Str());
    return std::nullopt;
}

MaterialRef ReadMaterial(const aiScene& scene, const aiMaterial& source, ModelFolder& folder,
                         const ModelImporter::MaterialMaker& makeMaterial) {
    auto picture = ReadTexture(scene, source, folder);
    float opacity = 1;
    source.Get(AI_MATKEY_OPACITY, opacity);
    const bool hasAlpha =
        opacity < 1 || (picture && std::ranges::any_of(picture->Pixels(), [](Color32 pixel) { return pixel.a < 255; }));

    aiString name;
    source.Get(AI_MATKEY_NAME, name);
    MaterialRef material = makeMaterial(name.C_Str(), hasAlpha);
    material->Tint.a = Clamp01(opacity);
    // A picture shows as it is, whatever colour the file names beside it; without one the colour is the look.
    aiColor3D diffuse;
    if (!picture && source.Get(AI_MATKEY_COLOR_DIFFUSE, diffuse) == AI_SUCCESS) {
        const auto channel = [](float value) { return std::isfinite(value) ? Clamp01(value) : 1.f; };
        material->Tint = {channel(diffuse.r), channel(diffuse.g), channel(diffuse.b), material->Tint.a};
    }
    if (picture)
        material->MainTexture = MakeTexture(std::move(*picture), TextureFilter::Mipmapped, true);
    return material;
}

Vec3 Finite(const aiVector3D& vector) {
    constexpr float Farthest = 1e6f;
    const Vec3 value(vector.x, vector.y, vector.z);
    if (!glm::all(glm::lessThan(glm::abs(value), Vec3(Farthest))))
        throw FileError("The model has a vertex that lies nowhere.");
    return value;
}

MeshRef ReadMesh(const aiMesh& source) {
    auto mesh = std::make_shared<Mesh>();
    for (unsigned i = 0; i < source.mNumVertices; ++i) {
        mesh->Positions.push_back(Finite(source.mVertices[i]));
        if (source.HasNormals())
            mesh->Normals.emplace_back(source.mNormals[i].x, source.mNormals[i].y, source.mNormals[i].z);
        if (source.HasTextureCoords(0))
            mesh->Uvs[0].emplace_back(source.mTextureCoords[0][i].x, source.mTextureCoords[0][i].y, 0, 0);
    }
    for (const aiFace& face : std::span(source.mFaces, source.mNumFaces))
        if (face.mNumIndices == 3)
            mesh->Indices.insert(mesh->Indices.end(), face.mIndices, face.mIndices + 3);
    return mesh;
}

}

bool ModelImporter::Supports(const fs::path& file) {
    return std::ranges::find(Extensions, ToLower(file.extension().string())) != std::end(Extensions);
}

ImportedModel ModelImporter::Load(const fs::path& file, const MaterialMaker& makeMaterial) {
    if (!Files::Exists(file))
        throw FileError(file.string() + ": no such file");
    ImportedModel model;
    auto owned = std::make_unique<ModelFolder>(file, model.UsedFiles);
    ModelFolder& folder = *owned;
    Assimp::Importer importer;
    importer.SetIOHandler(owned.release());

    constexpr unsigned Steps = aiProcess_ValidateDataStructure | aiProcess_Triangulate |
                               aiProcess_PreTransformVertices | aiProcess_GenNormals | aiProcess_MakeLeftHanded |
                               aiProcess_FlipWindingOrder;
    const aiScene* scene = importer.ReadFile(folder.Model().string(), Steps);
    // What the reader says is for the log: the player is told in the game's own words.
    if (!scene)
        Log::Warning("{}: {}", file.filename().string(), importer.GetErrorString());
    if (!scene || !scene->HasMeshes())
        throw FileError(
            fmt::format("{} cannot be used: it holds no shapes that can be read.", file.filename().string()));

    std::vector<MaterialRef> materials(scene->mNumMaterials);
    for (const aiMesh* source : std::span(scene->mMeshes, scene->mNumMeshes)) {
        MaterialRef& material = materials.at(source->mMaterialIndex);
        if (!material)
            material = ReadMaterial(*scene, *scene->mMaterials[source->mMaterialIndex], folder, makeMaterial);
        const MeshRef mesh = ReadMesh(*source);
        if (model.Pieces.empty())
            model.Extent = mesh->LocalBounds();
        model.Extent.Include(mesh->LocalBounds());
        model.Pieces.push_back({mesh, material});
    }
    return model;
}

}
