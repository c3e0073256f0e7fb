// One row of the settings screen as a gamepad sees it. It works the control that is on its object or below it.
#pragma once

#include "platform/ui/Layout.h"

namespace Branwick::inline UI {

class SettingsItemVC final : public Component {
public:
    explicit SettingsItemVC(Handle<Graphic> fill = {}, bool hideForConsole = false)
        : _fill(std::move(fill)), _hideForConsole(hideForConsole) {}

    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    bool HideForConsole() const { return _hideForConsole; }

    void Toggle();
    void Increase() { Step(1); }
    void Decrease() { Step(-1); }

private:
    void Step(int direction);
    /// Flips a toggle, or takes a dropdown round its options.
    void Cycle(int direction);

    Handle<Graphic> _fill;
    bool _hideForConsole;
    bool _selected = false;
};

}
