/*
 * Slides a widget straight up or down until it covers neither the markers on the productions layer
 * nor its listed companions. Footprints are measured as screen rectangles, ClearingShift searches
 * in one direction, and ShiftClearOf takes the shorter way that fits. OnLateUpdate repeats this
 * every frame, taking off its own last shift first.
 */
#include "scene/canvas/GivesWay.h"

#include "platform/core/Clock.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Branwick::inline Client {
namespace {

/// Deep enough for the tags and bubbles that hang from a marker's face.
constexpr int FootprintDepth = 3;

/// `canvas` is the one that the part's parent is drawn on, handed down so that no part looks for it again.
void Include(std::optional<Rect>& area, const SceneObject& part, int depth, const Canvas* canvas) {
    if (!part.IsActive())
        return;
    if (const Canvas* own = part.Find<Canvas>())
        canvas = own;
    if (const Widget* widget = part.Find<Widget>()) {
        const Rect rect = widget->ScreenRect(canvas);
        // An empty rectangle would still stretch the area to wherever it lies.
        if (rect.Width() > 0 && rect.Height() > 0)
            area = area ? Rect{glm::min(area->Min, rect.Min), glm::max(area->Max, rect.Max)} : rect;
    }
    if (depth > 0)
        for (const SceneObject* child : part.Children())
            Include(area, *child, depth - 1, canvas);
}

/// A marker spreads beyond its face: badges, bubbles and rows hang from it.
std::optional<Rect> Footprint(const SceneObject& object) {
    std::optional<Rect> area;
    Include(area, object, FootprintDepth, object.FindInParents<Canvas>());
    return area;
}

/// Measured once a frame, however many widgets give way.
const std::vector<Rect>& BuildingMarkers() {
    // The first caller in a frame measures for all. The list is shared and refilled in a later
    // frame, so callers must not keep the reference.
    static std::vector<Rect> markers;
    static std::int64_t measuredIn = -1;
    if (std::exchange(measuredIn, Clock::Frame()) == Clock::Frame())
        return markers;
    markers.clear();
    if (Game::Instantinated())
        for (const SceneObject* marker : Game::GameCanvasVC().ProductionsLayer->Children())
            if (const auto area = Footprint(*marker))
                markers.push_back(*area);
    return markers;
}

Rect Shifted(const Rect& rect, float shift) {
    return {rect.Min + Vec2(0, shift), rect.Max + Vec2(0, shift)};
}

/// Follows one way, past marker after marker, until nothing is overlapped.
float ClearingShift(const Rect& mover, const std::vector<Rect>& markers, bool up) {
    float shift = 0;
    // Going one way, each marker is passed once, so there are at most as many moves as markers,
    // and one more round to find the place free.
    for (std::size_t round = 0; round <= markers.size(); ++round) {
        const Rect moved = Shifted(mover, shift);
        const auto overlapped = std::ranges::find_if(markers, [&](const Rect& marker) {
            return marker.Overlaps({moved.Min - GivesWay::Gap, moved.Max + GivesWay::Gap});
        });
        if (overlapped == markers.end())
            return shift;
        // Counted from the mover's original place, not added to the last shift. For a mover at 100
        // to 140 and a marker at 90 to 130, up gives 30 plus the gap, down gives -50 minus the
        // gap.
        shift = up ? overlapped->Max.y + GivesWay::Gap - mover.Min.y : overlapped->Min.y - GivesWay::Gap - mover.Max.y;
    }
    return shift;
}

}  // namespace

std::optional<float> GivesWay::ShiftClearOf(const Rect& mover, const std::vector<Rect>& markers, float ceiling) {
    // Nothing is returned both when the mover is already clear and when neither way fits; callers
    // then leave it where it is.
    if (ClearingShift(mover, markers, true) == 0)
        return std::nullopt;
    std::optional<float> best;
    for (const bool up : {true, false}) {
        const float shift = ClearingShift(mover, markers, up);
        const Rect moved = Shifted(mover, shift);
        const bool clear = ClearingShift(moved, markers, up) == 0;
        // Up is tried first and wins a tie.
        if (clear && moved.Min.y >= 0 && moved.Max.y <= ceiling && (!best || std::abs(shift) < std::abs(*best)))
            best = shift;
    }
    return best;
}

float GivesWay::RiseClearOf(const Rect& mover, const std::vector<Rect>& markers) {
    return ClearingShift(mover, markers, true);
}

std::optional<Rect> GivesWay::FootprintOf(const SceneObject& marker) {
    return Footprint(marker);
}

const std::vector<Rect>& GivesWay::WithCompanions() const {
    static std::vector<Rect> obstacles;
    // Copied, so that companions do not end up in the list shared by all. This buffer is shared as
    // well: the next call, from whichever widget, overwrites it.
    obstacles = BuildingMarkers();
    for (const Handle<SceneObject>& other : AlsoClearOf)
        if (other && other->IsActive())
            if (const auto area = Footprint(*other))
                obstacles.push_back(*area);
    return obstacles;
}

void GivesWay::OnLateUpdate() {
    Widget& widget = Object().Get<Widget>();
    const Vec2 now = widget.ScreenPosition();
    // If the widget is still where it was last put, the shift is taken off to find where it
    // belongs: at 230 after a shift of 30, the base is 200. Otherwise someone has placed it anew,
    // and that is the base. Without this it would stay at 230 after the marker had gone.
    const bool untouched = _placedAt && glm::distance(*_placedAt, now) < 0.01f;
    const Vec2 base = untouched ? now - _shift : now;

    // Up to the HUD's band, which it must not cover either.
    const Canvas* canvas = widget.OwnCanvas();
    const float ceiling =
        static_cast<float>(Screen::Height()) - (canvas ? GameCanvasVC::HudHeight * canvas->PixelsPerUnit() : 0);
    const std::optional<Rect> area = Footprint(Object());
    const std::vector<Rect>& obstacles = AlsoClearOf.empty() ? BuildingMarkers() : WithCompanions();
    // The footprint was measured at the shifted place, so it is moved back to the base before the
    // search.
    const Vec2 shift =
        area ? Vec2(0, ShiftClearOf(Shifted(*area, base.y - now.y), obstacles, ceiling).value_or(0)) : Vec2(0);
    if (base + shift != now)
        widget.SetScreenPosition(base + shift);
    _placedAt = base + shift;
    _shift = shift;
}

}  // namespace Branwick::inline Client
