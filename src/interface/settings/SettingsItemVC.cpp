/*
 * Turns a gamepad's select, increase and decrease into changes of the row's button, slider, toggle
 * or dropdown, whichever a search of its children finds first.
 */
#include "interface/settings/SettingsItemVC.h"

namespace Branwick::inline UI {
namespace {

constexpr Color SelectedTint{67 / 255.f, 89 / 255.f, 1, 1};
constexpr float SliderStepShare = 0.05f;

}

void SettingsItemVC::SetSelected(bool selected) {
    _selected = selected;
    if (_fill)
        _fill->Tint = selected ? SelectedTint : Color::White().WithAlpha(0);
}

void SettingsItemVC::Toggle() {
    if (Button* button = Object().FindInChildren<Button>())
        button->Click();
    else
        Cycle(1);
}

void SettingsItemVC::Step(int direction) {
    Slider* slider = Object().FindInChildren<Slider>();
    if (!slider)
        return Cycle(direction);
    // A slider from 0.25 to 3 moves by 2.75 × 0.05 = 0.1375 for each step; one with whole numbers
    // moves by 1.
    const float step = slider->WholeNumbers ? 1 : (slider->Max - slider->Min) * SliderStepShare;
    slider->SetValue(slider->Value() + step * static_cast<float>(direction));
}

void SettingsItemVC::Cycle(int direction) {
    if (auto* toggle = Object().FindInChildren<Branwick::Toggle>()) {
        toggle->SetOn(!toggle->IsOn());
    } else if (Dropdown* dropdown = Object().FindInChildren<Dropdown>()) {
        const int count = static_cast<int>(dropdown->Options().size());
        // Adding the count keeps the sum from going negative: with 3 options, stepping back from 0
        // gives (0 - 1 + 3) % 3 = 2, the last one.
        dropdown->SetValue((dropdown->Value() + direction + count) % count);
    }
}

}
