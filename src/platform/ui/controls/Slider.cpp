/*
 * Clamps each value set by code or pointer, then moves the bar and knob to its share of the range.
 */
#include "platform/ui/controls/Slider.h"

#include "platform/core/Numbers.h"

namespace Branwick {

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    if (_value != before)
        Changed.Raise(_value);
}

void Slider::SetValueSilently(float value) {
    // Rounded before the cut to Max, so with a Max of 2.5, 2.7 becomes 3 and then 2.5. NaN gives
    // Min.
    _value = value > Min ? std::min(WholeNumbers ? RoundHalfToEven(value) : value, Max) : Min;
    const float share = InverseLerp(Min, Max, _value);
    if (Bar)
        Bar->FillAmount = share;
    if (Knob)
        Knob->AnchorMin.x = Knob->AnchorMax.x = share;
}

void Slider::OnPointerDown(PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(PointerEvent& event) {
    const Widget& track = Bar->Object().Get<Widget>();
    if (const auto point = track.FromScreen(event.Position); point && Accepts(event))
        SetValue(Lerp(Min, Max, InverseLerp(track.LocalRect().Min.x, track.LocalRect().Max.x, point->x)));
}

}
