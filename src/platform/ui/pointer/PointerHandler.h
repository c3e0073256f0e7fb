// What a component implements to hear the pointer, on a widget or on a collider. A press, a drag or a turn of the wheel
// goes up from what was hit to the first object with a live handler that takes it, and there to every such handler.
#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Pointer.h"

namespace Branwick {

struct PointerHit {
    Handle<SceneObject> Object;
    /// For a collider; none for a widget.
    std::optional<Vec3> WorldPoint;
};

struct PointerEvent {
    /// In screen pixels.
    Vec2 Position, Delta, PressPosition;
    Vec2 Wheel;
    MouseButton Button = MouseButton::Left;
    /// What is under the pointer now, and what was when the button went down.
    PointerHit Over, Pressed;
    /// The pointer has moved too far since the press for a click.
    bool Dragging = false;
    /// A handler that acts sets it, for the others on its object to see.
    bool Used = false;
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool TakesPress() const { return true; }
    virtual bool TakesDrag() const { return false; }
    virtual bool TakesWheel() const { return false; }

    /// These two reach the object that was hit and all its parents.
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}

    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    /// Released over what was pressed, unless another object took over by dragging.
    virtual void OnPointerClick(PointerEvent&) {}

    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
    virtual void OnWheel(PointerEvent&) {}
};

/// The same as events. It takes what somebody has subscribed to.
class PointerRelay final : public Component, public PointerHandler {
public:
    Event<PointerEvent&> Entered, Exited, Down, Up, Clicked, DragBegan, Dragged, DragEnded, Wheeled;

    bool TakesPress() const override {
        return Down.HasSubscribers() || Up.HasSubscribers() || Clicked.HasSubscribers();
    }
    bool TakesDrag() const override { return DragBegan.HasSubscribers() || Dragged.HasSubscribers(); }
    bool TakesWheel() const override { return Wheeled.HasSubscribers(); }

    void OnPointerEnter(PointerEvent& event) override { Entered.Raise(event); }
    void OnPointerExit(PointerEvent& event) override { Exited.Raise(event); }
    void OnPointerDown(PointerEvent& event) override { Down.Raise(event); }
    void OnPointerUp(PointerEvent& event) override { Up.Raise(event); }
    void OnPointerClick(PointerEvent& event) override { Clicked.Raise(event); }
    void OnBeginDrag(PointerEvent& event) override { DragBegan.Raise(event); }
    void OnDrag(PointerEvent& event) override { Dragged.Raise(event); }
    void OnEndDrag(PointerEvent& event) override { DragEnded.Raise(event); }
    void OnWheel(PointerEvent& event) override { Wheeled.Raise(event); }
};

}
