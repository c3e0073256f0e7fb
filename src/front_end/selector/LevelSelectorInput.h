// On the parent of the road's colliders: one finger scrolls, and a release that ends no drag clicks the panel under it.
#pragma once

#include "front_end/selector/LevelSelectorCamera.h"
#include "platform/ui/pointer/PointerHandler.h"

namespace Branwick::inline Menu {

class LevelSelectorInput final : public Component, public PointerHandler {
public:
    explicit LevelSelectorInput(LevelSelectorCamera& camera) : _levelSelectorCamera(camera) {}

    bool TakesDrag() const override { return true; }
    void OnBeginDrag(PointerEvent&) override;
    void OnEndDrag(PointerEvent&) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    void OnUpdate() override;

    Handle<LevelSelectorCamera> _levelSelectorCamera;
    /// The seconds for which a release is still no click.
    float _timer = 0;
    bool _isDragging = false;
};

}
