/*
 * Turns changes of state into hook calls. SetEnabled and Finish change a flag and then call
 * Refresh, which compares what the component should be with _live and runs only the hooks for the
 * difference.
 */
#include "platform/core/Component.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scheduler.h"
#include "platform/core/TypeName.h"

namespace Branwick {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_object)
        Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_finished || !_object->IsActive()) {
        Log::Debug("{} is inactive and starts no routine", _object->Path());
        return {};
    }
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return RoutineScheduler::Start(Life(), typeid(*this), std::move(routine),
                                   [this](RoutineHandle handle) { _routines.push_back(std::move(handle)); });
}

void Component::StopRoutines() {
    // The list is emptied first, so that a routine started or stopped meanwhile cannot disturb the
    // loop.
    for (RoutineHandle& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::Remove() {
    Scheduler::Doom(*this);
}

void Component::Call(void (Component::*hook)(), const char* hookName) {
    try {
        (this->*hook)();
    } catch (...) {
        Log::CurrentException(fmt::format("{}::{} on {}", ReadableTypeName(typeid(*this)), hookName, _object->Path()));
    }
}

void Component::Refresh() {
    if (!_awake && !_finished && _object->IsActive()) {
        _awake = true;
        Call(&Component::OnWake, "OnWake");
    }
    // Only the object's state counts here: disabling the component alone leaves its routines
    // running.
    if (!_object->IsActive())
        StopRoutines();

    const bool live = _enabled && !_finished && _object->IsActive();
    if (live == _live)
        return;
    // Set before the hook runs, so that a hook that leads back into Refresh does not set itself
    // off again.
    _live = live;
    if (live) {
        Scheduler::Enlist(*this);
        Call(&Component::OnEnable, "OnEnable");
    } else {
        Call(&Component::OnDisable, "OnDisable");
    }
}

void Component::Finish() {
    if (std::exchange(_finished, true))
        return;
    StopRoutines();
    // With _finished set, this can only disable, so OnDisable comes before OnDestroy.
    Refresh();
    if (_awake)
        Call(&Component::OnDestroy, "OnDestroy");
}

}
