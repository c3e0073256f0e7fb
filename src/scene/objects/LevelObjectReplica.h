// Shows one placed object: a copy of its template on the terrain, the marker of a production or city, and the
// construction site of what is not built yet. It only reads the model, and asks for changes through actions.
#pragma once

#include "scene/level/BWReplica.h"
#include "scene/level/ModelWatch.h"
#include "scene/objects/LevelObject.h"
#include "scene/objects/Markers.h"

namespace Branwick::inline Client {

class LevelObjectActivator;
struct LevelObjectTemplate;

class LevelObjectReplica final : public BWReplica<LevelObjectModel> {
public:
    /// Null when the running level has no such object.
    static LevelObjectReplica* Find(const std::string& id);

    /// Null while an object without a template waits to be deleted.
    Client::LevelObject* LevelObject() const { return _levelObject.Get(); }
    /// Each is null for an object that has no such marker.
    IProductionMarker* ProductionVC() const { return _productionVC.Get(); }
    IColorStationMarker* ColorStationVC() const { return _colorStationVC.Get(); }
    ICityMarker* CityVC() const { return _cityVC.Get(); }
    IObjectMarker* Marker() const;

    /// Makes the copy anew from its template, which has changed, such as a user-made one whose model has arrived.
    void ShowTemplateAnew(const LevelObjectModel& property, const BWModel& model);
    /// Puts the copy, or the construction site that stands in for it, where the model says.
    void Place(const LevelObjectModel& property, const BWModel& model);
    /// Refreshes the marker and moves it to where the camera now sees the object. It runs in every frame.
    void Update();
    /// A buried station shows no marker, whatever its production does.
    void SetBuried(bool buried);

protected:
    void ReplicaAdded(LevelObjectModel& property, BWModel& model) override;
    void PropertyChanged(LevelObjectModel& property, BWModel& model) override;
    void ReplicaRemoved(BWModel& model) override;
    void OnLateUpdate() override { Update(); }

private:
    void TakeCopy(const LevelObjectTemplate& source, const LevelObjectModel& property);
    void ReleaseCopy();
    void FollowTemplateChange(const LevelObjectModel& property);
    void WatchProduction(const ProductionModel& production);
    void WatchCity(const CityModel& city);

    void ProductionPropertyChanged(const ProductionModel& production);
    void CityPropertyChanged(const CityModel& city);
    void RefreshProductionMarker();
    void ShowOrHideProductionMarker();
    void AnimateProduction(const ProductionModel& production);
    void Explode();

    void UpdateIncompleteProduction(const ProductionModel& production);
    void ResetGate();
    Routine HideNextFrame();
    Routine Construct();
    Routine SelfDestroy(float delay);
    static Routine DeleteMissingObject(std::string id);

    Handle<Client::LevelObject> _levelObject;
    Handle<ProductionObject> _productionObject;
    Handle<LevelObjectActivator> _activator;
    Handle<SceneObject> _productionConstruction;
    RoutineHandle _construct;

    PooledMarker<IProductionMarker> _productionVC;
    PooledMarker<IColorStationMarker> _colorStationVC;
    PooledMarker<ICityMarker> _cityVC;
    bool _isBuried = false;

    ModelWatch _watch;
    std::shared_ptr<const ProductionModel> _productionModelProperty;
};

}
