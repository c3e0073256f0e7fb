// Holds a marker above the point that it is pinned to. Near the top of the screen it lets the marker sink, so that the
// HUD does not cover it, and beside the depot it steps aside, so that the engines' cards do not.
#pragma once

#include <algorithm>
#include <optional>

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/canvas/SafeArea.h"
#include "scene/level/Game.h"

namespace Branwick::inline UI {

class Hovering final : public Component {
public:
    /// The clearance and the height are in the marker's own units, the HUD's height in those of the canvas.
    Hovering(float clearance, float height, float hudHeight)
        : _clearance(clearance), _height(height), _hudHeight(hudHeight) {}

    /// Kept between a marker and the depot's column, in pixels.
    static constexpr float DepotGap = 6;

private:
    void OnLateUpdate() override {
        Widget& widget = Object().Get<Widget>();
        const float headroom =
            (Screen::Size().y - widget.ScreenPosition().y) / widget.OwnCanvas()->ScaleFactor.value_or(1);
        const float fits = (headroom - _hudHeight) / Object().LocalScale().y - _height;
        widget.Pivot.y = -std::clamp(fits, -_height, _clearance) / _height;
        StepAsideOfTheDepot(widget);
    }
    /// After the replicas have pinned their markers.
    int UpdateOrder() const override { return 100; }

    void StepAsideOfTheDepot(Widget& widget) {
        widget.Pivot.x = _pivotX.value_or(widget.Pivot.x);
        _pivotX = widget.Pivot.x;
        if (!Game::Instantinated() || !Game::GameCanvasVC().SafeArea)
            return;
        const Handle<Widget>& depot = Game::GameCanvasVC().SafeArea->DepotRect;
        if (!depot || !depot->Object().IsActive())
            return;
        const Rect column = depot->ScreenRect();
        const Rect face = widget.ScreenRect();
        const Rect kept{column.Min - DepotGap, column.Max + DepotGap};
        if (face.Width() > 0 && face.Overlaps(kept))
            widget.Pivot.x += (face.Max.x - kept.Min.x) / face.Width();
    }

    float _clearance, _height, _hudHeight;
    /// Where the marker hangs from when nothing is in the way.
    std::optional<float> _pivotX;
};

}
