#include "platform/ui/controls/ScrollView.h"

#include <algorithm>

namespace Branwick {
namespace {

constexpr float UnitsPerNotch = 60;

}

float ScrollView::MaxOffset() const {
    return std::max((Content->Size() - Object().Get<Widget>().Size())[Horizontal ? 0 : 1], 0.f);
}

void ScrollView::OnDrag(PointerEvent& event) {
    Offset += (Horizontal ? -event.Delta.x : event.Delta.y) / Object().Scale().x;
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
