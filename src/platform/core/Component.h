// A piece of behaviour on a scene object. The runtime calls the hooks; an exception that leaves one is logged.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace Branwick {

class SceneObject;

class Component : public Tracked {
public:
    virtual ~Component() = default;

    /// Not yet available in the constructor.
    SceneObject& Object() const { return *_object; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object: between OnEnable and OnDisable.
    bool IsLive() const { return _live; }

    /// Runs the first step now. The routine ends when the object is deactivated or this component destroyed; on an
    /// inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Takes this component off its object at the end of the frame.
    void Remove();

protected:
    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnUpdate() { _updates = false; }
    virtual void OnLateUpdate() { _lateUpdates = false; }
    virtual void OnDisable() {}
    /// Only after OnWake. Everything that is destroyed with it still exists.
    virtual void OnDestroy() {}
    /// A child of the object was added, removed, reordered or switched on or off. Must not change the tree.
    virtual void OnChildrenChanged() {}

    /// Lower numbers update first; equal ones in the order they were added.
    virtual int UpdateOrder() const { return 0; }

private:
    friend class SceneObject;
    friend class Scheduler;

    void Call(void (Component::*hook)(), const char* hookName);
    /// Runs the wake, enable or disable hooks that the object's state calls for.
    void Refresh();
    void Finish();

    SceneObject* _object = nullptr;
    std::vector<RoutineHandle> _routines;
    std::uint64_t _serial = 0;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _finished = false;
    bool _scheduled = false;
    // The default hooks clear these, so that a component without updates costs nothing per frame.
    bool _updates = true;
    bool _lateUpdates = true;
};

}
