// The readers of templates name the functions that build scene objects and bake models, but only a scene calls them,
// and the fuzzers open none. These stand in for them, so that the fuzzers need not compile the whole scene.
#include "platform/render/recipes/ModelFile.h"
#include "platform/render/recipes/RecipeBaker.h"
#include "scene/templates/TemplateAssembly.h"

#include <stdexcept>

namespace Branwick {

namespace {

[[noreturn]] void Unbuilt() {
    throw std::logic_error("The fuzzers build no scene objects and bake no models");
}

}

BakedModel BakeRecipe(const RecipeBook&, const std::string&) {
    Unbuilt();
}

BakedModel ImportModelFile(const std::filesystem::path&) {
    Unbuilt();
}

ModelParts BakedModel::BuildOn(SceneObject&) const {
    Unbuilt();
}

inline namespace Client {
namespace TemplateAssembly {

void BuildLevelObject(SceneObject&, const LevelObjectTemplate&, const GamePrefabs&) {
    Unbuilt();
}
void BuildEngine(SceneObject&, const EngineTemplate&, const GamePrefabs&) {
    Unbuilt();
}
void BuildVagon(SceneObject&, const VagonTemplate&, const GamePrefabs&) {
    Unbuilt();
}
void BuildEffect(SceneObject&, const std::string&, const GamePrefabs&) {
    Unbuilt();
}

}
}

}
