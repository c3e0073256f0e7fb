/*
 * Pointer events and SetInteractable both end in Show, which keeps the hovered and pressed state
 * and picks the face's shade from it.
 */
#include "platform/ui/controls/Control.h"

#include "platform/ui/Theme.h"
#include "platform/ui/pointer/PointerRouter.h"

namespace Branwick {

void Control::OnWake() {
    Object().FindOrAdd<Widget>().CatchesPointer = true;
}

bool Control::IsInteractable() const {
    // One widget above that is not interactable is enough to switch off everything below it.
    for (const SceneObject* object = &Object(); object; object = object->Parent())
        if (const Widget* widget = object->Find<Widget>(); widget && !widget->Interactable)
            return false;
    return _interactable;
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) == interactable)
        return;
    // Fades only this control's own widget, not one switched off from above.
    Object().FindOrAdd<Widget>().Opacity = interactable ? 1 : Theme::DisabledOpacity;
    Show(_hovered, false);
}

void Control::Show(bool hovered, bool pressed) {
    _hovered = hovered;
    _pressed = pressed;
    if (Face)
        Face->Shade = !hovered || !IsInteractable() ? Colors.Normal : pressed ? Colors.Pressed : Colors.Highlighted;
}

}
