// Recycles copies of object templates, first in, first out. A reused copy is as it was when given back, so whoever
// takes one places it and sets it up.
#pragma once

#include <deque>
#include <vector>

#include "platform/core/ObjectTemplate.h"

namespace Branwick::inline Keel {

/// Marks a copy that the pool made.
class PoolManaged final : public Component {
public:
    Handle<const ObjectTemplate> Prefab;
    bool IsGivenBack = false;
};

/// The keeper of the idle copies. They go when it goes, which is with its scene.
class PoolCollector final : public Component {
public:
    /// Given back during this frame.
    std::vector<Handle<PoolManaged>> Pooled;

    static bool ApplicationIsQuiting();
    void FileGivenBack();

protected:
    void OnDestroy() override;
};

namespace Pool {

/// An active copy at the scene's root.
SceneObject& Instantiate(const ObjectTemplate& prefab);

template <class T>
T& Instantiate(const ObjectTemplate& prefab) {
    return Instantiate(prefab).Get<T>();
}

/// Deactivates the object now; it can be handed out again from the next frame. One the pool did not make is destroyed.
void Destroy(SceneObject& object);
inline void Destroy(Component& component) {
    Destroy(component.Object());
}

/// Gives back what the handle points at, if that still exists, and empties the handle.
template <class T>
void Release(Handle<T>& handle) {
    if (T* target = std::exchange(handle, {}).Get())
        Destroy(*target);
}

std::deque<Handle<SceneObject>>& GetPool(const ObjectTemplate& prefab);
void SafeDestroy(SceneObject& object);
/// Destroys every idle copy.
void Cleanup();

}

}
