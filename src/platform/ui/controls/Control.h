// The base of the widgets that a player works. It shows hovering, pressing and being disabled.
#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Theme.h"
#include "platform/ui/pointer/PointerHandler.h"

namespace Branwick {

class Control : public Component, public PointerHandler {
public:
    /// False also when a widget above it is not interactable.
    bool IsInteractable() const;
    /// A control that is not interactable fades, and still keeps the pointer from what lies behind it.
    void SetInteractable(bool interactable);
    bool IsHovered() const { return _hovered; }
    bool IsPressed() const { return _pressed; }

    /// The shades of its face at rest, under the pointer and held down.
    struct ColorBlock {
        Color Normal = Color::White();
        Color Highlighted = Theme::Hovered;
        Color Pressed = Theme::Pressed;
    };
    ColorBlock Colors;

    /// Shaded while hovered or pressed.
    Handle<Graphic> Face;

    void OnPointerEnter(PointerEvent&) override { Show(true, _pressed); }
    void OnPointerExit(PointerEvent&) override { Show(false, _pressed); }
    void OnPointerDown(PointerEvent& event) override { Show(_hovered, Accepts(event)); }
    void OnPointerUp(PointerEvent&) override { Show(_hovered, false); }

protected:
    void OnWake() override;
    void OnDisable() override { Show(false, false); }
    bool Accepts(const PointerEvent& event) const { return event.Button == MouseButton::Left && IsInteractable(); }

private:
    void Show(bool hovered, bool pressed);

    bool _interactable = true;
    bool _hovered = false;
    bool _pressed = false;
};

}
