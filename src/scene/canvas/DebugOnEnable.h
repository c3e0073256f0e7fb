// A debugging aid: logs each time its object is switched on.
#pragma once

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace Branwick::inline Client {

class DebugOnEnable final : public Component {
protected:
    void OnEnable() override { Log::Debug("Enabled {}", Object().Name()); }
};

}
