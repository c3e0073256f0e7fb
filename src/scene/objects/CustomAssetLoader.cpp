/*
 * Imports models with a callback that supplies the game's materials by name, then builds the
 * result into a scene object. Both ways of importing go through Make, so they share one set of
 * materials for the life of the loader.
 */
#include "scene/objects/CustomAssetLoader.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/casts/BoxCollider.h"

namespace Branwick::inline Client {

ImportedModel CustomAssetLoader::Load(const std::filesystem::path& file) {
    return ModelImporter::Load(file, [this](const std::string& name, bool hasAlpha) { return Make(name, hasAlpha); });
}

ImportedModel CustomAssetLoader::Take(ModelReading& reading, const ModelReading::Admission& admit) {
    return reading.Take([this](const std::string& name, bool hasAlpha) { return Make(name, hasAlpha); }, admit);
}

MaterialRef CustomAssetLoader::Make(const std::string& name, bool hasAlpha) {
    // A new name gets an empty entry, which is filled below. The first request for a name settles
    // whether it is transparent; later ones get the same material.
    MaterialRef& material = _materials[name];
    if (!material) {
        material = MakeMaterial(hasAlpha ? *_transparentMaterial : *_opaqueMaterial);
        material->Name = name;
    }
    return material;
}

void CustomAssetLoader::BuildOn(SceneObject& object, const ImportedModel& model) {
    // Each piece becomes a child named after its material, while the one collider sits on the
    // object itself and spans the whole model.
    for (const auto& [geometry, look] : model.Pieces)
        object.CreateChild(look->Name).Add<MeshRenderer>(geometry, look);
    object.Add<BoxCollider>(model.Extent.Center(), model.Extent.Size());
}

}
