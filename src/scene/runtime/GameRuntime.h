// The client's passing state of a level: none of it is saved, and the simulation never sees it. A writer sets fields
// and then calls NotifyChanged, which is heard on that tree and then on this root.
#pragma once

#include "model_framework/view/AbstractMonitoredTree.h"
#include "scene/runtime/CameraRuntime.h"
#include "scene/runtime/CursorRuntime.h"
#include "scene/runtime/InterfaceRuntime.h"
#include "scene/runtime/LevelEditorRuntime.h"
#include "scene/runtime/RailsRuntime.h"

namespace Branwick::inline Client {

class GameRuntime final : public AbstractMonitoredTree {
public:
    GameRuntime() : AbstractMonitoredTree(nullptr) {}

    Client::RailsRuntime RailsRuntime{this};
    Client::LevelEditorRuntime LevelEditorRuntime{this};
    Client::CameraRuntime CameraRuntime{this};
    Client::CursorRuntime CursorRuntime{this};
    Client::InterfaceRuntime InterfaceRuntime{this};
};

}
