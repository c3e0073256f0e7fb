// What the replicas ask of the markers and cards that the interface shows for them. The interface implements these on
// the root of the templates in `UIPrefabs`; where a template is not filled in, the replicas do without.
#pragma once

#include <memory>
#include <string>

#include "game_state/Fwd.h"
#include "platform/core/SceneObject.h"
#include "scene/canvas/GameCanvasVC.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Client {

class LevelObject;
class ProductionObject;

/// A marker over a level object.
class IObjectMarker {
public:
    virtual ~IObjectMarker() = default;

    /// Comes before the first refresh, and again when a city grows into another copy. The copy's `RuntimeId` is the id
    /// of the production or city.
    virtual void SetLevelObject(LevelObject& levelObject) = 0;
    /// In the editor: the object stands outside the safe area.
    virtual void SetWarningVisible(bool visible) = 0;
};

class IProductionMarker : public IObjectMarker {
public:
    /// In every frame, also while hidden, and on each change of the record.
    virtual void UpdateUI(const ProductionModel& production, ProductionObject& building, bool hoverChanged) = 0;
    virtual void SetHide(bool hide) = 0;
};

class IColorStationMarker : public IObjectMarker {
public:
    /// In every frame, and on each change of the record.
    virtual void UpdateUI(const ProductionModel& production, ProductionObject& building) = 0;
};

class ICityMarker : public IObjectMarker {
public:
    virtual void UpdateUI(const CityModel& city) = 0;
};

/// The marker over a running train. The replica switches its root on and off.
class ITrainMarker {
public:
    virtual ~ITrainMarker() = default;

    virtual void SetTrainId(int trainId) = 0;
    virtual void UpdateUI(const TrainModel& train, bool allVagonsInstantinated, bool force) = 0;
};

/// A train's card in the depot.
class IDepotCard {
public:
    virtual ~IDepotCard() = default;

    virtual void SetTrainId(int trainId) = 0;
    virtual void UpdateUI(const TrainModel& train, bool force) = 0;
};

/// How far above a level object its marker floats.
inline constexpr Vec3 MarkerLift{0, 1.5f, 0};

/// What a click on an object, or on its marker, does in the editor.
void SelectInEditor(LevelObject& levelObject);

/// A marker on loan from the pool.
template <class View>
class PooledMarker {
public:
    /// False when there is no such template.
    bool Take(const std::shared_ptr<ObjectTemplate>& prefab) {
        if (prefab) {
            _object = Pool::Instantiate(*prefab);
            _view = &_object->Get<View>();
        }
        return prefab != nullptr;
    }
    void Release() { Pool::Release(_object); }

    void Pin(const Vec3& worldPoint) const {
        if (_object)
            GameCanvasVC::PinToWorld(*_object, worldPoint);
    }

    View* Get() const { return _object ? _view : nullptr; }
    View* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    SceneObject& Object() const { return *_object; }

private:
    Handle<SceneObject> _object;
    View* _view = nullptr;
};

}
