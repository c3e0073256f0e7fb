// A control for a number in a range. Without a knob, and ignoring the pointer, it is a progress bar.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/controls/Control.h"

namespace Branwick {

class Slider final : public Control {
public:
    /// Also when the value is changed from code.
    Event<float> Changed;

    float Min = 0, Max = 1;
    bool WholeNumbers = false;

    /// Its widget is the stretch that the knob travels.
    Handle<FilledGraphic> Bar;
    Handle<Widget> Knob;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueSilently(float value);

    bool TakesDrag() const override { return true; }
    void OnPointerDown(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

private:
    float _value = 0;
};

}
