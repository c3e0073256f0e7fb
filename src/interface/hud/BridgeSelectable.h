// A cell where a bridge or tunnel can start, as the gamepad sees it: selecting it plans the span, and acting builds it.
#pragma once

#include "interface/hud/InterfaceVC.h"
#include "track_input/gamepad/CellSelectables.h"
#include "track_input/painter/RailsController.h"

namespace Branwick::inline UI {

class BridgeSelectable final : public CellSelectable {
public:
    BridgeSelectable(int cellIndex, bool isTunnel) : CellSelectable(cellIndex), _isTunnel(isTunnel) {}

    bool Selected() const override { return _selected; }
    void SetSelected(bool selected) override {
        _selected = selected;
        RailsController::PlanBridge(Cell(), _isTunnel);
    }
    void OnGamepadAction(bool alternative) override {
        if (alternative)
            return;
        InterfaceVC::DelayAutoSwithModeOff();
        RailsController::BuildBridgeOrTunnel();
    }

private:
    bool _isTunnel;
    bool _selected = false;
};

}
