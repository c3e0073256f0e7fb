/*
 * Turns level-object records into pooled copies of their templates and keeps those copies in step
 * with the model. `ReplicaAdded` takes a copy, places it and attaches a production or city marker;
 * `PropertyChanged` swaps or moves it, and `ReplicaRemoved` returns copy and markers to the pool.
 * Two subscriptions act from outside this cycle: one places objects again after ground edits, the
 * other remakes copies whose user-made model has arrived. An object without a usable template has
 * no copy and waits a frame for its deletion, so several methods begin by testing for one.
 */
#include "scene/objects/LevelObjectReplica.h"

#include <algorithm>

#include "game_state/actions/DeleteLevelObjectAction.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "model_framework/view/ModelObserver.h"
#include "platform/core/Random.h"
#include "scene/activators/LevelObjectActivator.h"
#include "scene/camera/CameraVC.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/objects/ProductionObject.h"
#include "scene/objects/WorkshopLevelObject.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/templates/GamePrefabs.h"
#include "scene/terrain/TerrainReplica.h"
#include "scene/terrain/WaterObject.h"
#include "simulation/BWClient.h"

namespace Branwick::inline Client {

namespace {

constexpr float SlowestAnimation = 0.8f;
constexpr float FastestAnimation = 1.2f;

// One subscription for all, since a level has thousands of them.
const Subscription followGround = TerrainReplica::GroundEdited.Subscribe([](BWModel& model) {
    for (const auto& [id, object] : model.LevelObjectsModel.Objects)
        if (auto* replica = Game::ModelObserver().FindReplica<LevelObjectReplica>(object.Name()))
            replica->Place(object, model);
});

// A user-made object is placed without its shape while its model is read, and takes it once it has arrived.
const Subscription followArrivals = WorkshopLevelObject::ModelArrived.Subscribe([](const std::string& prefabId) {
    if (!Game::Instantinated())
        return;
    BWModel& model = Game::Model();
    for (const auto& [id, object] : model.LevelObjectsModel.Objects)
        if (object.PrefabId.V() == prefabId)
            if (auto* replica = Game::ModelObserver().FindReplica<LevelObjectReplica>(object.Name()))
                replica->ShowTemplateAnew(object, model);
});

/// Null also for a production or city whose record the level lacks.
const LevelObjectTemplate* UsableTemplate(const LevelObjectModel& object, const LevelObjectsModel& objects) {
    const LevelObjectTemplate* source = Game::Prefabs().FindLevelObject(object.PrefabId.V());
    // `ReplicaAdded` looks up the production or city record by this id without testing again, so a
    // template that needs one is refused here when the record is absent.
    if (!source || (source->Production && !objects.Productions.ContainsKey(object.Id.V())) ||
        (source->City && !objects.Cities.ContainsKey(object.Id.V())))
        return nullptr;
    return source;
}

// In the editor, and for bridges, the collider stays on. Otherwise one of the three flags is
// enough to switch it off: an immutable object lets clicks through during play, but takes them
// while editing.
bool TakesClicks(const LevelObjectModel& object, const LevelObjectParameters& parameters) {
    return LevelLoader::IsEditing() || parameters.IsBridge ||
           !(parameters.IsPermanentChecked(object) || parameters.DoNotBlockDeletionChecked(object) ||
             parameters.IsImmutable);
}

/// Keeps windmills and grazing herds out of step with each other.
void RandomizeAnimation(ClipPlayer& animation) {
    // Speed 0 is how `ProductionObject` holds its machinery still, so a stopped building must not
    // be given a new speed here. A clip that does not loop keeps its start, too.
    if (!animation.IsPlaying() || !animation.Clip()->Loops || animation.Speed <= 0)
        return;
    animation.Speed = Random::Range(SlowestAnimation, FastestAnimation);
    // With a clip of 4 seconds, a random value of 0.25 starts it at second 1.
    animation.SetTime(Random::Value() * animation.Clip()->Length);
}

ClipPlayer* OwnAnimation(const SceneObject& object) {
    ClipPlayer* animation = object.Find<ClipPlayer>();
    for (int i = 0; !animation && i < object.ChildCount(); ++i)
        animation = object.Child(i).Find<ClipPlayer>();
    return animation;
}

}

void SelectInEditor(LevelObject& levelObject) {
    LevelEditorRuntime& editor = Game::Runtime().LevelEditorRuntime;
    editor.SelectedLevelObject = levelObject;
    editor.NotifyChanged();
}

LevelObjectReplica* LevelObjectReplica::Find(const std::string& id) {
    const LevelObjectModel* object = Game::Model().LevelObjectsModel.Objects.Find(id);
    return object ? Game::ModelObserver().FindReplica<LevelObjectReplica>(object->Name()) : nullptr;
}

void LevelObjectReplica::ReplicaAdded(LevelObjectModel& property, BWModel& model) {
    const std::string& id = property.Id.V();
    const LevelObjectTemplate* source = UsableTemplate(property, model.LevelObjectsModel);
    if (!source) {
        StartRoutine(DeleteMissingObject(id));
        return;
    }
    TakeCopy(*source, property);
    if (LevelLoader::IsEditing())
        SelectInEditor(*_levelObject);
    // The building has to stand in its place before the steps below, because a construction site
    // takes its position, heading and scale from it.
    PropertyChanged(property, model);

    // A one-way drivethrough gets neither marker nor watch, and `_productionModelProperty` stays
    // null. The refresh and hide methods test for a marker before they read that pointer.
    if (source->Production &&
        source->Production->Parameters.SpecialMechanics != ProductionObjectSpecialMechanics::OneWayDrivethrough) {
        // Set before the watch starts, since the first refresh reads the record through this
        // pointer.
        _productionModelProperty = model.LevelObjectsModel.Productions.Share(id);
        WatchProduction(*_productionModelProperty);
    }
    if (source->City)
        WatchCity(model.LevelObjectsModel.Cities[id]);
    if (_activator)
        _activator->Init(property, *this);
    if (ClipPlayer* animation = OwnAnimation(_levelObject->Object()))
        RandomizeAnimation(*animation);

    // Without a marker there is nothing to do in a frame.
    SetEnabled(Marker() != nullptr);
}

void LevelObjectReplica::PropertyChanged(LevelObjectModel& property, BWModel& model) {
    if (!_levelObject)
        return;
    // The swap comes first, so that the activator and the placement below work on the new copy.
    // Comparing with the copy's own prefab id spares a remake when the right one is already shown.
    if (property.PrefabId.IsChanged() && property.PrefabId.V() != _levelObject->PrefabId())
        FollowTemplateChange(property);
    if (_activator && property.SpecialObjectTriggered.IsChanged()) {
        if (property.SpecialObjectTriggered.V())
            _activator->Activate();
        else
            _activator->Deactivate();
    }
    Place(property, model);
    if (property.Metadata.IsChanged() && _levelObject->Parameters().MetaKey == MetaKey::WaterColor)
        if (auto* water = _levelObject->Object().Find<WaterObject>())
            water->Build(property.Metadata.V());
}

void LevelObjectReplica::ReplicaRemoved(BWModel&) {
    // Callbacks go first: they reach into the record and the markers that the next lines let go.
    _watch.Clear();
    _productionModelProperty.reset();
    _productionVC.Release();
    _colorStationVC.Release();
    _cityVC.Release();
    _isBuried = false;
    ReleaseCopy();
    Pool::Release(_productionConstruction);
}

void LevelObjectReplica::TakeCopy(const LevelObjectTemplate& source, const LevelObjectModel& property) {
    _levelObject = Pool::Instantiate<Client::LevelObject>(*source.Object);
    _levelObject->RuntimeId = property.Id.V();
    _levelObject->Collider().SetEnabled(TakesClicks(property, _levelObject->Parameters()));
    _productionObject = _levelObject->Object().Find<ProductionObject>();
    _activator = _levelObject->Object().Find<LevelObjectActivator>();
}

void LevelObjectReplica::ReleaseCopy() {
    // The activator retires while the copy is still held, and both component handles are cleared
    // before the copy goes back, so that nothing here points into a pooled object.
    if (_activator)
        _activator->Retire();
    _activator = nullptr;
    _productionObject = nullptr;
    Pool::Release(_levelObject);
}

// A template that the registry lacks leaves the object looking as it did.
void LevelObjectReplica::FollowTemplateChange(const LevelObjectModel& property) {
    const LevelObjectTemplate* source = Game::Prefabs().FindLevelObject(property.PrefabId.V());
    if (!source)
        return;
    ReleaseCopy();
    TakeCopy(*source, property);
    // The marker outlives the swap and refers to the old copy until it is given the new one.
    if (IObjectMarker* marker = Marker())
        marker->SetLevelObject(*_levelObject);
}

void LevelObjectReplica::ShowTemplateAnew(const LevelObjectModel& property, const BWModel& model) {
    if (!_levelObject)
        return;
    // Asked before the swap, because afterwards `_levelObject` is another copy and would no longer
    // match the selection.
    const bool selected =
        LevelLoader::IsEditing() && Game::Runtime().LevelEditorRuntime.SelectedLevelObject.Get() == _levelObject.Get();
    FollowTemplateChange(property);
    if (selected)
        SelectInEditor(*_levelObject);
    Place(property, model);
}

void LevelObjectReplica::Place(const LevelObjectModel& property, const BWModel& model) {
    if (!_levelObject)
        return;
    const LevelObjectParameters& parameters = _levelObject->Parameters();
    // While a construction site stands, it is moved in place of the hidden building; `Construct`
    // later brings the building to the site's position.
    SceneObject& shown = _productionConstruction ? *_productionConstruction : _levelObject->Object();
    Client::LevelObject::Place(shown, parameters, model.TerrainModel, property.Cell.V(), property.Rotation.V(),
                               property.Offset.V(), property.Scale.V());
    if (auto* water = _levelObject->Object().Find<WaterObject>())
        water->RunOnPast(model.TerrainModel);

    if (IObjectMarker* marker = Marker(); marker && LevelLoader::IsEditing())
        marker->SetWarningVisible(
            std::ranges::any_of(LevelObjectModelUtils::GetAffectedCells(property, parameters, model.TerrainModel),
                                [](Vector2I cell) { return CameraVC::IsCellOutsideSafeArea(cell, true); }));
}

void LevelObjectReplica::Update() {
    if (!_levelObject)
        return;
    RefreshProductionMarker();
    const Vec3 above = _levelObject->Object().Position() + MarkerLift;
    _productionVC.Pin(above);
    _colorStationVC.Pin(above);
    _cityVC.Pin(above);
}

IObjectMarker* LevelObjectReplica::Marker() const {
    if (_productionVC)
        return _productionVC.Get();
    if (_colorStationVC)
        return _colorStationVC.Get();
    return _cityVC.Get();
}

void LevelObjectReplica::WatchCity(const CityModel& city) {
    if (_cityVC.Take(Game::Prefabs().UI.CityVC))
        _cityVC->SetLevelObject(*_levelObject);
    // The callback shares ownership of the record, so the record lives as long as the callback
    // does. The direct call below shows the present state without waiting for a change.
    _watch.Add(city, [this, record = Game::Model().LevelObjectsModel.Cities.Share(_levelObject->RuntimeId)] {
        CityPropertyChanged(*record);
    });
    CityPropertyChanged(city);
}

void LevelObjectReplica::CityPropertyChanged(const CityModel& city) {
    if (_cityVC)
        _cityVC->UpdateUI(city);
}

// The id is taken by value so that the coroutine keeps its own string across the wait; a reference
// could dangle by then. Being static, it needs nothing from the replica after resuming.
Routine LevelObjectReplica::DeleteMissingObject(std::string id) {
    co_await NextFrame();
    Game::ActionSender().SendAction(DeleteLevelObjectAction{.RuntimeId = id});
}

}
