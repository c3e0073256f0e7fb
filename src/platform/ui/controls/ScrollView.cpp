#include "platform/ui/controls/ScrollView.h"

#include <algorithm>

namespace Branwick {
namespace {

constexpr float UnitsPerNotch = 60;
/// The thumb is too thin to hit, so it is also grabbed from this far beside it.
constexpr float ThumbReach = 6;

}

float ScrollView::MaxOffset() const {
    return std::max((Content->Size() - Object().Get<Widget>().Size())[Horizontal ? 0 : 1], 0.f);
}

void ScrollView::OnBeginDrag(PointerEvent& event) {
    const Rect thumb = Thumb->LocalRect();
    const auto pressed = Thumb->FromScreen(event.PressPosition);
    _holdsThumb = pressed && Rect{thumb.Min - ThumbReach, thumb.Max + ThumbReach}.Contains(*pressed);
    // What was moved before it counted as a drag is made up, so that what was grabbed stays under the pointer.
    PointerEvent before = event;
    before.Delta = event.Position - event.Delta - event.PressPosition;
    OnDrag(before);
}

void ScrollView::OnDrag(PointerEvent& event) {
    const float moved = (Horizontal ? -event.Delta.x : event.Delta.y) / Object().Scale().x;
    const int axis = Horizontal ? 0 : 1;
    Offset += _holdsThumb ? -moved * Content->Size()[axis] / Object().Get<Widget>().Size()[axis] : moved;
}

void ScrollView::OnWheel(PointerEvent& event) {
    Offset += (event.Wheel.x - event.Wheel.y) * UnitsPerNotch;
}

void ScrollView::OnLateUpdate() {
    const float range = MaxOffset();
    Offset = std::clamp(Offset, 0.f, range);
    Content->Position = Horizontal ? Vec2(-Offset, 0) : Vec2(0, Offset);

    Thumb->Object().SetActive(range > 0);
    if (range <= 0)
        return;
    const int axis = Horizontal ? 0 : 1;
    const float length = Content->Size()[axis];
    const float before = Offset / length, after = (range - Offset) / length;
    Thumb->AnchorMin[axis] = Horizontal ? before : after;
    Thumb->AnchorMax[axis] = 1 - (Horizontal ? after : before);
}

}
