/*
 * Places baked models as scene objects, with smoke if asked, and runs the furnishing callback once
 * the prefabs exist.
 */
#include "front_end/Scenery.h"

#include "scene/templates/PrefabsHolder.h"
#include "scene/trains/Smoke.h"

namespace Branwick::inline Menu {
namespace {

const SmokeSettings Puffing{.Interval{0.18f, 0.26f}, .Lifetime{1.6f, 2.2f}, .Height{1, 1.5f}, .Scale{3.5f, 6}};

ModelRef Bake(const std::string& model) {
    const GamePrefabs& prefabs = PrefabsHolder::Prefabs();
    const LevelObjectTemplate* object = prefabs.FindLevelObject(model);
    // A template without a model gives an empty one. A name without a template is taken as the
    // model's own name.
    if (object && object->Model.empty())
        return std::make_shared<BakedModel>();
    return prefabs.Models.Bake(object ? object->Model : model);
}

}

SceneObject& Scenery::Place(SceneObject& parent, const std::string& model, const Vec3& position, float yaw, float scale,
                            bool smokes) {
    // Stays inactive until the last step, when its transform, parts and smoke are in place.
    SceneObject& object = parent.CreateChild(model, false);
    object.SetLocalPosition(position);
    object.SetLocalEuler({0, yaw, 0});
    object.SetLocalScale(scale);
    const ModelParts parts = Bake(model)->BuildOn(object);
    if (smokes)
        for (SceneObject* chimney : parts.Emitters)
            chimney->Add<Smoke>(PrefabsHolder::Prefabs().SmokePuffs.at(chimney->Name()), Puffing);
    object.SetActive(true);
    return object;
}

Bounds Scenery::BoundsOf(const std::string& model) {
    return Bake(model)->RestBounds();
}

void Scenery::OnUpdate() {
    if (!PrefabsHolder::Instantinated())
        return;
    // Disabled before furnishing, so that later updates do not furnish again.
    SetEnabled(false);
    _furnish();
}

}
