// The HUD's building mode. At most one of the flags is set.
#pragma once

#include "model_framework/view/AbstractMonitoredTree.h"

namespace Branwick::inline Client {

class InterfaceRuntime final : public AbstractMonitoredTree {
public:
    explicit InterfaceRuntime(AbstractMonitoredTree* parent) : AbstractMonitoredTree(parent) {}

    bool IsDestroying = false;
    bool IsBuildingRails = false;
    bool IsBuildingBridge = false;
    bool IsBuildingTunnel = false;

    bool IsBuildingSpan() const { return IsBuildingBridge || IsBuildingTunnel; }
};

}
