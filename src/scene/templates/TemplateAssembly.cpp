#include "scene/templates/TemplateAssembly.h"

#include "scene/rails/RailsTemplates.h"
#include "scene/terrain/TerrainReplica.h"
#include "scene/terrain/WaterObject.h"

namespace Branwick::inline Client::TemplateAssembly {
namespace {

/// A car's origin rides 0.2 above the ground, and the top of the rails is 0.08 above it.
constexpr float RailHeadBelowCar = 0.12f;

/// Cars are placed with z up and -y ahead, while their recipes stand on the rails with y up and z ahead.
ModelParts BuildCar(SceneObject& object, const ModelTemplate& source, const GamePrefabs& prefabs) {
    SceneObject& body = object.CreateChild("Body");
    body.SetLocalEuler({90, 0, 0});
    body.SetLocalPosition({0, 0, -RailHeadBelowCar});
    return prefabs.Models.Bake(source.Model)->BuildOn(body);
}

template <class OnlyComponent>
TemplateRef TemplateOf(std::string name) {
    return std::make_shared<ObjectTemplate>(std::move(name), [](SceneObject& object) { object.Add<OnlyComponent>(); });
}

}

void BuildLevelObject(SceneObject& object, const LevelObjectTemplate& source, const GamePrefabs& prefabs) {
    if (!source.Model.empty())
        prefabs.Models.Bake(source.Model)->BuildOn(object);
    if (source.Water)
        object.Add<WaterObject>(Vector2I(source.Parameters.Width, source.Parameters.Height), *source.Water);
}

void BuildEngine(SceneObject& object, const EngineTemplate& source, const GamePrefabs& prefabs) {
    BuildCar(object, source, prefabs);
}

void BuildVagon(SceneObject& object, const VagonTemplate& source, const GamePrefabs& prefabs) {
    BuildCar(object, source, prefabs);
}

void BuildEffect(SceneObject& object, const std::string& model, const GamePrefabs& prefabs) {
    prefabs.Models.Bake(model)->BuildOn(object);
}

void AddSceneTemplates(GamePrefabs& prefabs) {
    prefabs.Replicas.Terrain = TemplateOf<TerrainReplica>("TerrainReplica");
    AddRailsTemplates(prefabs);
}

}
