/*
 * Turns the frame's pointer state into calls on handlers. Route runs in the input phase: it looks
 * up what is under the pointer, tells the objects it has come to or left, then moves, ends or
 * begins one press per mouse button. `state` keeps each press between frames together with the
 * objects that took it, so its moves and its release go to them wherever the pointer is by then.
 */
#include "platform/ui/pointer/PointerRouter.h"

#include <algorithm>
#include <array>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/casts/Collider.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Widget.h"

namespace Branwick {
namespace {

// Left stays first, since IsDragging and GiveUpPress read the press at index 0.
constexpr std::array Buttons{MouseButton::Left, MouseButton::Right, MouseButton::Middle};

using Takes = bool (PointerHandler::*)() const;
using Hook = void (PointerHandler::*)(PointerEvent&);

// The event lives as long as the press and is updated in place. Pressed and Dragged may differ: a
// button in a list can take the press while the list takes the drag.
struct Press {
    PointerEvent Event;
    Handle<SceneObject> Pressed, Dragged;
};

struct State {
    std::vector<Handle<SceneObject>> Hovered;
    std::array<std::optional<Press>, Buttons.size()> Presses;
} state;

// Without `takes`, being live is enough. The cast demands that a handler is also a Component;
// another kind would throw.
std::vector<PointerHandler*> HandlersOn(const SceneObject& object, Takes takes) {
    auto handlers = object.FindAll<PointerHandler>();
    std::erase_if(handlers, [&](PointerHandler* handler) {
        return !dynamic_cast<Component&>(*handler).IsLive() || (takes && !(handler->*takes)());
    });
    return handlers;
}

SceneObject* Taker(const PointerHit& hit, Takes takes) {
    SceneObject* object = hit.Object.Get();
    while (object && HandlersOn(*object, takes).empty())
        object = object->Parent();
    return object;
}

// `takes` is asked again on each call, so a handler that has stopped taking since the press is
// left out. An empty handle means that nobody took it.
void Tell(const Handle<SceneObject>& object, Takes takes, Hook hook, PointerEvent& event) {
    if (!object)
        return;
    event.Used = false;
    for (PointerHandler* handler : HandlersOn(*object, takes))
        Guarded(object->Path(), [&] { (handler->*hook)(event); });
}

// Both lists run from the hit object up to its root. Moving between two buttons of one panel tells
// the first exit and the second enter, while the panel, being in both lists, hears nothing.
void Hover(PointerEvent event, bool isPresent) {
    std::vector<Handle<SceneObject>> hovered;
    for (SceneObject* object = isPresent ? event.Over.Object.Get() : nullptr; object; object = object->Parent())
        hovered.emplace_back(object);
    const auto before = std::exchange(state.Hovered, hovered);
    for (const auto& object : before)
        if (std::ranges::find(hovered, object) == hovered.end())
            Tell(object, nullptr, &PointerHandler::OnPointerExit, event);
    for (const auto& object : hovered)
        if (std::ranges::find(before, object) == before.end())
            Tell(object, nullptr, &PointerHandler::OnPointerEnter, event);
}

Press Begin(PointerEvent event, MouseButton button) {
    event.Button = button;
    event.PressPosition = event.Position;
    event.Pressed = event.Over;
    Press press{event, Taker(event.Over, &PointerHandler::TakesPress), Taker(event.Over, &PointerHandler::TakesDrag)};
    Tell(press.Pressed, &PointerHandler::TakesPress, &PointerHandler::OnPointerDown, press.Event);
    return press;
}

void Move(Press& press, const PointerEvent& now) {
    PointerEvent& event = press.Event;
    // Measured from the press's own last position, so it must come before that is overwritten.
    event.Delta = now.Position - event.Position;
    event.Position = now.Position;
    event.Over = now.Over;
    // Once set, the flag stays, even if the pointer comes back. With a threshold of 10, a press at
    // x = 100 is no drag at 110 but is one at 112.
    if (!event.Dragging && glm::distance(event.Position, event.PressPosition) > PointerRouter::DragThreshold()) {
        event.Dragging = true;
        // Another object takes over: the pressed one hears the release now, and its emptied handle
        // keeps End from clicking it.
        if (press.Dragged && press.Dragged != press.Pressed)
            Tell(std::exchange(press.Pressed, {}), &PointerHandler::TakesPress, &PointerHandler::OnPointerUp, event);
        Tell(press.Dragged, &PointerHandler::TakesDrag, &PointerHandler::OnBeginDrag, event);
    }
    if (event.Dragging && event.Delta != Vec2(0))
        Tell(press.Dragged, &PointerHandler::TakesDrag, &PointerHandler::OnDrag, event);
}

void End(Press press) {
    // Settled before the release is told, since its handlers may change which object would take a
    // press.
    const bool isClick = press.Pressed == Taker(press.Event.Over, &PointerHandler::TakesPress);
    Tell(press.Pressed, &PointerHandler::TakesPress, &PointerHandler::OnPointerUp, press.Event);
    if (isClick)
        Tell(press.Pressed, &PointerHandler::TakesPress, &PointerHandler::OnPointerClick, press.Event);
    if (press.Event.Dragging)
        Tell(press.Dragged, &PointerHandler::TakesDrag, &PointerHandler::OnEndDrag, press.Event);
}

void Route() {
    const bool isPresent = Pointer::Position().has_value();
    PointerEvent event{.Position = Pointer::LastPosition(), .Delta = Pointer::Delta(), .Wheel = Pointer::Wheel()};
    // A lifted finger is gone, but its release still lands somewhere.
    if (isPresent || Pointer::WentUp())
        event.Over = PointerRouter::TopmostAt(event.Position);

    // Entering comes before a press. When the pointer is gone, the exit further down waits until
    // the release and the click have been told.
    if (isPresent)
        Hover(event, true);
    for (size_t i = 0; i < Buttons.size(); ++i) {
        auto& press = state.Presses[i];
        if (press)
            Move(*press, event);
        // Cleared before End runs, so its handlers already find no press. A tap that goes down and
        // up within one frame begins below and ends here in the next.
        if (press && !Pointer::IsHeld(Buttons[i]))
            End(*std::exchange(press, std::nullopt));
        if (Pointer::WentDown(Buttons[i]))
            press = Begin(event, Buttons[i]);
    }
    if (!isPresent)
        Hover(event, false);
    if (event.Wheel != Vec2(0))
        Tell(Taker(event.Over, &PointerHandler::TakesWheel), &PointerHandler::TakesWheel, &PointerHandler::OnWheel,
             event);
}

const FrameHook routing{FramePhase::Input, Route};
const ResetOnShutdown reset{[] { state = {}; }};

}

std::vector<Widget*> PointerRouter::WidgetsAt(const Vec2& screenPoint) {
    std::vector<Widget*> hits;
    const auto canvases = Canvas::All();
    // Last canvas first, so the topmost one has to stand at the end of the list.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        (*canvas)->Hit(screenPoint, hits);
    return hits;
}

PointerHit PointerRouter::TopmostAt(const Vec2& screenPoint) {
    if (const auto widgets = WidgetsAt(screenPoint); !widgets.empty())
        return {widgets.front()->Object()};
    const Camera* camera = Camera::Main();
    const auto* picker = camera ? camera->Object().Find<ColliderPicker>() : nullptr;
    if (const auto hit = picker && picker->IsLive() ? CastRay(camera->ScreenRay(screenPoint), Unlimited, picker->Layers)
                                                    : std::nullopt)
        return {hit->Target->Object(), hit->Point};
    return {};
}

float PointerRouter::DragThreshold() {
    constexpr float AtReferenceSize = 10;
    // Never below 10: a screen of twice the reference height gives 20, one of half the height
    // still 10.
    return AtReferenceSize * std::max(Screen::Size().y / Canvas::ReferenceSize.y, 1.f);
}

bool PointerRouter::IsDragging() {
    const auto& press = state.Presses[0];
    return press && press->Event.Dragging;
}

// The drag taker is kept, so a drag goes on without the pressed object.
void PointerRouter::GiveUpPress() {
    if (auto& press = state.Presses[0]; press && press->Pressed)
        Tell(std::exchange(press->Pressed, {}), &PointerHandler::TakesPress, &PointerHandler::OnPointerUp,
             press->Event);
}

bool PointerRouter::IsOverWidget() {
    return (Pointer::Position() || Pointer::WentUp()) && !WidgetsAt(Pointer::LastPosition()).empty();
}

}
