// Holds a marker above the point that it is pinned to. Near the top of the screen it lets the marker sink, so that the
// HUD, and the tutorial's message when that is shown at the top, does not cover it, and beside the depot it steps
// aside, so that the engines' cards do not. Off a cell that a lesson marks for the player it moves, the shorter way, so
// that it does not cover the cell itself.
#pragma once

#include <algorithm>
#include <optional>

#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/canvas/GivesWay.h"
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
        // Measured as last arranged, before the pivot changes, so that the badges below the face agree with it.
        const float pivotBefore = widget.Pivot.y;
        const std::optional<Rect> footprint = GivesWay::FootprintOf(Object());
        const float scale = widget.OwnCanvas()->ScaleFactor.value_or(1);
        const float headroom = (Screen::Size().y - widget.ScreenPosition().y) / scale;
        const float fits =
            (headroom - std::max(_hudHeight, BannerDepth(widget) / scale)) / Object().LocalScale().y - _height;
        widget.Pivot.y = -std::clamp(fits, -_height, _clearance) / _height;
        if (footprint)
            KeepOffTheMarkedCells(widget, *footprint, pivotBefore);
        StepAsideOfTheDepot(widget);
    }

    /// `footprint` is where the marker and its badges were with the pivot at `pivotBefore`.
    static void KeepOffTheMarkedCells(Widget& widget, const Rect& footprint, float pivotBefore);
    /// After the replicas have pinned their markers.
    int UpdateOrder() const override { return 100; }

    /// How far down from the top of the screen the tutorial's message reaches above the marker, in pixels; 0 when it
    /// is hidden, in the lower half of the screen or to one side of the marker.
    static float BannerDepth(const Widget& widget) {
        if (!Game::Instantinated() || !Game::GameCanvasVC().SafeArea)
            return 0;
        const Handle<Widget>& banner = Game::GameCanvasVC().SafeArea->TutorialRect;
        if (!banner || !banner->Object().IsActive())
            return 0;
        const Rect message = banner->ScreenRect();
        const Rect face = widget.ScreenRect();
        const float top = Screen::Size().y;
        if (message.Min.y < top / 2 || face.Max.x < message.Min.x - DepotGap || face.Min.x > message.Max.x + DepotGap)
            return 0;
        return top - message.Min.y + DepotGap;
    }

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

/// Lets a city's marker rise above the markers beside it, such as that of the station that serves the city, which
/// would otherwise be covered where the two stand close on the screen.
class RisesClear final : public Component {
private:
    void OnLateUpdate() override {
        if (!Game::Instantinated())
            return;
        const std::optional<Rect> own = GivesWay::FootprintOf(Object());
        Widget& widget = Object().Get<Widget>();
        const float height = widget.ScreenRect().Height();
        if (!own || height <= 0)
            return;
        std::vector<Rect> others;
        for (const SceneObject* marker : Game::GameCanvasVC().ProductionsLayer->Children())
            if (marker != &Object())
                if (const auto area = GivesWay::FootprintOf(*marker))
                    others.push_back(*area);
        widget.Pivot.y -= GivesWay::RiseClearOf(*own, others) / height;
    }
    /// After every marker has hovered into place, and before what gives way to the markers.
    int UpdateOrder() const override { return 150; }
};

}
