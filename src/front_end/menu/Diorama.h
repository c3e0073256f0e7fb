// The main menu's backdrop: an island town with a train going round it, and the camera and sun that show it.
#pragma once

#include <vector>

#include "platform/core/SceneObject.h"

namespace Branwick::inline Menu {

class Diorama {
public:
    /// What the menu's entries point at: the campaigns' in their order, then the others'.
    enum class Landmark { Station, ColourStation, Castle, Windmill, Sailboat, Crane, Lighthouse, Steamer };

    /// Builds it in the scene that is being loaded. The models follow when the registry is there.
    Diorama();

    /// The point to aim at. Its parent has a clip that makes the landmark bounce.
    SceneObject& Target(Landmark landmark) const { return *_targets[static_cast<size_t>(landmark)]; }

private:
    std::vector<SceneObject*> _targets;
};

}
