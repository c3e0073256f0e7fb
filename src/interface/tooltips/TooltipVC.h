// The one tooltip panel of the game canvas. It hangs below its target and keeps inside its parent.
#pragma once

#include <string>

#include "platform/ui/Layout.h"
#include "scene/canvas/Localized.h"

namespace Branwick::inline Client {
class Hotkey;
}

namespace Branwick::inline UI {

class TooltipVC final : public Component {
public:
    /// Hidden.
    static TooltipVC& Build(const Layout& parent);
    TooltipVC(Localized& text, Handle<Label> hotkey) : _localized(text), _hotkey(std::move(hotkey)) {}

    /// Unless instant, it appears after a second and goes with the next click.
    void Show(Widget& target, std::string key, TextArguments arguments, const Hotkey* hotkey, bool instant);
    /// Unless forced, only for the target it was shown for.
    void Hide(const Widget* target, bool force);

private:
    Routine Appear(bool instant);
    void PlaceBelow(const Widget& target);

    Handle<Localized> _localized;
    Handle<Label> _hotkey;
    Handle<Widget> _target;
    RoutineHandle _delay;
};

}
