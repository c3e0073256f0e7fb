// The glyph of a gamepad button, beside whatever that button does. It is empty for a pad without glyphs.
#pragma once

#include "platform/ui/Layout.h"
#include "scene/templates/UIPrefabs.h"

namespace Branwick::inline UI {

/// Its object has an Image, and so has the first child, if any: the sign for holding the button down.
class GamepadButtonView final : public Component {
public:
    explicit GamepadButtonView(GamepadButton button, bool hold = false, bool forceSuspend = false)
        : Hold(hold), _button(button), _forceSuspend(forceSuspend) {}

    /// Adds a glyph on the parent's bottom right corner. With forceSuspend it stays while a modal screen is open.
    static Layout Build(const Layout& parent, GamepadButton button, bool hold = false, bool forceSuspend = false);

    /// The action takes a long press.
    bool Hold;

    void UpdateImage();
    void Show(GamepadModel model);

private:
    void OnStart() override;
    Routine UpdateNextFrame();

    GamepadButton _button;
    bool _forceSuspend;
};

}
