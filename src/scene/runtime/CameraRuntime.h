// Where the camera starts.
#pragma once

#include "model_framework/view/AbstractMonitoredTree.h"
#include "platform/core/Math.h"

namespace Branwick::inline Client {

class CameraRuntime final : public AbstractMonitoredTree {
public:
    explicit CameraRuntime(AbstractMonitoredTree* parent) : AbstractMonitoredTree(parent) {}

    // Every new GameRuntime begins with these values again; writing to the fields notifies nobody
    // until NotifyChanged is called.
    Vec3 Position{40, 50, -8};
    Quat Rotation = FromEuler({60, -45, 0});
};

}
