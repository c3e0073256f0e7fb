// Holds a marker above the point that it is pinned to. Near the top of the screen it lets the marker sink, so that the
// HUD does not cover it.
#pragma once

#include <algorithm>

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

namespace Branwick::inline UI {

class Hovering final : public Component {
public:
    /// The clearance and the height are in the marker's own units, the HUD's height in those of the canvas.
    Hovering(float clearance, float height, float hudHeight)
        : _clearance(clearance), _height(height), _hudHeight(hudHeight) {}

private:
    void OnLateUpdate() override {
        Widget& widget = Object().Get<Widget>();
        const float headroom =
            (Screen::Size().y - widget.ScreenPosition().y) / widget.OwnCanvas()->ScaleFactor.value_or(1);
        const float fits = (headroom - _hudHeight) / Object().LocalScale().y - _height;
        widget.Pivot.y = -std::clamp(fits, -_height, _clearance) / _height;
    }
    /// After the replicas have pinned their markers.
    int UpdateOrder() const override { return 100; }

    float _clearance, _height, _hudHeight;
};

}
