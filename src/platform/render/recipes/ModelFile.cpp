/*
 * Reads a model file through Assimp and copies its triangles into the single node of a new model,
 * which has no clips or emitters. The importer owns the scene it returns, so everything needed is
 * copied before the function ends.
 */
#include "platform/render/recipes/ModelFile.h"

#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <fmt/format.h>

#include <assimp/Importer.hpp>

#include "platform/io/Files.h"

namespace Branwick {
namespace {

void AppendTriangles(Mesh& target, const aiMesh& source, const aiMaterial& material) {
    // Stays white if the material has no diffuse colour, since a failed Get leaves it as it was.
    aiColor4D paint(1, 1, 1, 1);
    material.Get(AI_MATKEY_COLOR_DIFFUSE, paint);

    for (unsigned i = 0; i < source.mNumFaces; ++i) {
        const aiFace& face = source.mFaces[i];
        // Triangulation leaves points and lines as they are, with one or two indices.
        if (face.mNumIndices != 3)
            continue;
        const auto corner = [&](int index) {
            const aiVector3D& position = source.mVertices[face.mIndices[index]];
            return Vec3(position.x, position.y, position.z);
        };
        // The first corner's colour paints the whole triangle, and alpha is dropped.
        const aiColor4D color = source.HasVertexColors(0) ? source.mColors[0][face.mIndices[0]] : paint;
        target.AddTriangle(corner(0), corner(1), corner(2), Color{color.r, color.g, color.b, 1});
    }
}

}

BakedModel ImportModelFile(const std::filesystem::path& path) {
    // Pre-transforming moves the vertices to where the file's node tree puts them, so the loop
    // below can take the meshes without walking that tree.
    constexpr unsigned Steps = aiProcess_ValidateDataStructure | aiProcess_Triangulate |
                               aiProcess_PreTransformVertices | aiProcess_ConvertToLeftHanded;
    Assimp::Importer importer;
    const aiScene* scene = importer.ReadFile(path.string(), Steps);
    if (!scene)
        throw FileError(fmt::format("{}: {}", path.string(), importer.GetErrorString()));

    BakedModel model;
    for (unsigned i = 0; i < scene->mNumMeshes; ++i) {
        const aiMesh& mesh = *scene->mMeshes[i];
        AppendTriangles(*model.Nodes[0].Geometry, mesh, *scene->mMaterials[mesh.mMaterialIndex]);
    }
    return model;
}

}
