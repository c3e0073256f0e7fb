// The runtime's list of who starts, updates and is destroyed in a frame. Only the core calls it.
#pragma once

namespace Branwick {

class Component;
class SceneObject;

class Scheduler {
public:
    /// A component has become live.
    static void Enlist(Component& component);
    static void Doom(Component& component);
    static void Doom(SceneObject& object);

    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void DestroyDoomed();
};

}
