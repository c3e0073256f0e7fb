// Imports a user's model in the game's look: its materials are copies of the registry's two, without the file's
// colours.
#pragma once

#include <map>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/import/ModelImporter.h"

namespace Branwick::inline Client {

class CustomAssetLoader {
public:
    CustomAssetLoader(MaterialRef opaque, MaterialRef transparent)
        : _opaqueMaterial(std::move(opaque)), _transparentMaterial(std::move(transparent)) {}

    /// Throws FileError.
    ImportedModel Load(const std::filesystem::path& file);
    /// Once the reading has ended; throws FileError.
    ImportedModel Take(ModelReading& reading, const ModelReading::Admission& admit = {});

    /// Gives the object the model's shapes, and a box round them.
    static void BuildOn(SceneObject& object, const ImportedModel& model);

private:
    MaterialRef Make(const std::string& name, bool hasAlpha);

    MaterialRef _opaqueMaterial, _transparentMaterial;
    std::map<std::string, MaterialRef> _materials;
};

}
