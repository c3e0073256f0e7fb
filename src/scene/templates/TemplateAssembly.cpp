/*
 * Furnishes scene objects from the templates that were read from data. A level object gets its
 * look first, then a collider sized from that look, and then the components its template asks for.
 * Engines and wagons share the building of a turned car body and add their own component to it.
 * Smoke and running sound are added by helpers that do nothing when the template or the model
 * gives them nothing to work on.
 */
#include "scene/templates/TemplateAssembly.h"

#include "platform/audio/SoundPlayer.h"
#include "scene/activators/LevelObjectActivator.h"
#include "scene/activators/MeteoriteRock.h"
#include "scene/objects/AmbientSound.h"
#include "scene/objects/CityObject.h"
#include "scene/objects/FlareObject.h"
#include "scene/objects/LavaObject.h"
#include "scene/objects/LevelObject.h"
#include "scene/objects/LevelObjectReplica.h"
#include "scene/objects/MistObject.h"
#include "scene/objects/ProductionObject.h"
#include "scene/objects/Rocket.h"
#include "scene/rails/RailsTemplates.h"
#include "scene/terrain/TerrainReplica.h"
#include "scene/terrain/WaterObject.h"
#include "scene/trains/EngineObject.h"
#include "scene/trains/Smoke.h"
#include "scene/trains/TrainReplica.h"
#include "scene/trains/VagonObject.h"
#include "utility/animation/AutoStartAnimation.h"

namespace Branwick::inline Client::TemplateAssembly {
namespace {

/// A car's origin rides 0.2 above the ground, and the top of the rails is 0.08 above it.
constexpr float RailHeadBelowCar = 0.12f;

/// Cars are placed with z up and -y ahead, while their recipes stand on the rails with y up and z ahead.
ModelParts BuildCar(SceneObject& object, const ModelTemplate& source, const GamePrefabs& prefabs) {
    // The turn and the shift go on a child, which leaves the object's own position and rotation
    // free for whoever places the car.
    SceneObject& body = object.CreateChild("Body");
    // A quarter turn about x carries the recipe's y axis to z and its z axis to -y, the car's up
    // and ahead.
    body.SetLocalEuler({90, 0, 0});
    // The car's z points up, so this lowers the recipe's base from the origin at 0.2 to the top of
    // the rails at 0.08.
    body.SetLocalPosition({0, 0, -RailHeadBelowCar});
    return prefabs.Models.Bake(source.Model)->BuildOn(body);
}

/// Water, mist and flares have no model, but the editor must be able to pick them.
constexpr float SheetThickness = 0.1f;

const SmokeSettings EngineSmoke{.Interval{0.1f, 0.16f}, .Lifetime{1, 1.4f}, .Height{0.5f, 0.9f}, .Scale{2, 3.6f}};
// Lifetime is left out here and keeps the default of SmokeSettings.
const SmokeSettings ChimneySmoke{.Interval{0.4f, 0.6f}, .Height{1, 1.5f}, .Scale{3.5f, 6}};

void AddSmoke(const ModelParts& parts, const SmokeSettings& settings, const GamePrefabs& prefabs) {
    // An emitter's node name is its kind of smoke, and a kind without puffs is passed over. The
    // lookup is made when a copy is built, so the puffs may be read after the templates that use
    // them.
    for (SceneObject* chimney : parts.Emitters)
        if (const auto puffs = prefabs.SmokePuffs.find(chimney->Name()); puffs != prefabs.SmokePuffs.end())
            chimney->Add<Smoke>(puffs->second, settings);
}

/// It is held at pitch 0 until its owner gives it the game's pace.
void AddRunningSound(SceneObject& object, const ModelTemplate& source) {
    if (source.Sound.empty())
        return;
    auto& sound = object.Add<SoundPlayer>();
    sound.SetClip(SoundClip::Load(source.Sound));
    sound.SetLoops(true);
    sound.SetPitch(0);
    sound.PlayOnEnable = true;
}

/// Returns the box round it.
Bounds BuildLook(SceneObject& object, const LevelObjectTemplate& source, const GamePrefabs& prefabs) {
    const Vector2I size(source.Parameters.Width, source.Parameters.Height);
    if (source.Water)
        object.Add<WaterObject>(size, *source.Water);
    if (source.Flare)
        object.Add<FlareObject>(*source.Flare);
    if (source.Mist)
        object.Add<MistObject>(size, *source.Mist);
    // Without a model the box is a thin sheet over the footprint, centred on the origin: a size of
    // 8 by 5 gives 8 x 0.1 x 5.
    if (source.Model.empty())
        return Bounds::FromCenter(Vec3(0), Vec3(size.X, SheetThickness, size.Y));

    const ModelRef model = prefabs.Models.Bake(source.Model);
    AddSmoke(model->BuildOn(object), ChimneySmoke, prefabs);
    return model->RestBounds();
}

template <class OnlyComponent>
TemplateRef TemplateOf(std::string name) {
    // A copy starts with this one component and no model.
    return std::make_shared<ObjectTemplate>(std::move(name), [](SceneObject& object) { object.Add<OnlyComponent>(); });
}

}

void BuildLevelObject(SceneObject& object, const LevelObjectTemplate& source, const GamePrefabs& prefabs) {
    // This has to come first: the collider takes its size from the returned box, and the rocket's
    // node can be found below only once the model has been built.
    const Bounds bounds = BuildLook(object, source, prefabs);
    auto& box = object.Add<BoxCollider>(bounds.Center(), bounds.Size());
    object.Add<LevelObject>(source.PrefabId, source.Parameters, source.Group);
    AddRunningSound(object, source);

    // A production never gets AmbientSound, though AddRunningSound gives it a player if it has a
    // sound.
    if (source.Production)
        object.Add<ProductionObject>(*source.Production);
    else if (!source.Sound.empty())
        object.Add<AmbientSound>();
    if (source.City)
        object.Add<CityObject>(*source.City);
    if (source.Activator)
        object.Add<LevelObjectActivator>(*source.Activator);
    if (source.IsMeteoriteRock)
        object.Add<MeteoriteRock>();
    if (source.LavaBubbles > 0)
        object.Add<LavaObject>(box, prefabs.LavaBubble, source.LavaBubbles);
    // The pointer is null when the template names no node or the model lacks it, and then no
    // rocket is added.
    if (SceneObject* rocket = source.RocketNode.empty() ? nullptr : object.FindDescendant(source.RocketNode))
        rocket->Add<Rocket>();
}

void BuildEngine(SceneObject& object, const EngineTemplate& source, const GamePrefabs& prefabs) {
    AddSmoke(BuildCar(object, source, prefabs), EngineSmoke, prefabs);
    AddRunningSound(object, source);
    object.Add<EngineObject>(source);
}

void BuildVagon(SceneObject& object, const VagonTemplate& source, const GamePrefabs& prefabs) {
    // The parts are not used, so an emitter in a wagon's model gives no smoke.
    BuildCar(object, source, prefabs);
    object.Add<VagonObject>(source);
}

void BuildEffect(SceneObject& object, const std::string& model, const GamePrefabs& prefabs) {
    prefabs.Models.Bake(model)->BuildOn(object);
    object.Add<AutoStartAnimation>(/*hideAutomatically=*/true);
}

void AddSceneTemplates(GamePrefabs& prefabs) {
    prefabs.Replicas.Terrain = TemplateOf<TerrainReplica>("TerrainReplica");
    prefabs.Replicas.LevelObject = TemplateOf<LevelObjectReplica>("LevelObjectReplica");
    prefabs.Replicas.Train = TemplateOf<TrainReplica>("TrainReplica");
    AddRailsTemplates(prefabs);
}

}
