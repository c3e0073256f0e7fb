// Screen rectangles of the game canvas.
#pragma once

#include "platform/core/Screen.h"
#include "platform/ui/Widget.h"

namespace Branwick::inline Client {

class SafeArea final : public Component {
public:
    /// Markers may leave the screen with what they mark: this moves nothing.
    void PlaceInside(Widget&) const {}

    /// With y measured from the top of the screen.
    static Rect RectTransformToScreenSpace(const Widget& widget) {
        const Rect rect = widget.ScreenRect();
        return Rect::FromSize({rect.Min.x, Screen::Size().y - rect.Max.y}, rect.Size());
    }

    /// Sizes the special area against the depot.
    void RecalculateSpecialArea() const {
        const float height = Screen::Size().y;
        SpecialArea->Height = (height - RectTransformToScreenSpace(*DepotRect).Height()) +
                              (height - RectTransformToScreenSpace(*SpecialArea).Max.y);
    }

    Handle<Widget> SpecialArea, DepotRect;
    /// The tutorial's message, which markers keep clear of while it is shown near the top.
    Handle<Widget> TutorialRect;
};

}
