/*
 * Drives one menu entry: its highlight, the lines to its target and its gamepad action. Pointer
 * and gamepad both go through Highlight and Rest, and Rest does not stop the clip but notes the
 * loop's end, which OnUpdate then waits for. The lines are placed anew on each update, because the
 * camera and the layout can move.
 */
#include "front_end/menu/MainMenuItem.h"

#include "platform/core/Clock.h"
#include "platform/input/Gamepad.h"
#include "platform/render/Camera.h"
#include "scene/settings/Hotkey.h"

namespace Branwick::inline Menu {
namespace {

// Canvas units, in the space of the lines' parent.
constexpr float UnderlineDrop = 6.25f;
constexpr float UnderlineOverhang = 3.75f;

constexpr float HoldTime = 1;

}

void MainMenuItem::OnWake() {
    CachedComponentsBehaviour::OnWake();
    if (_parts.Animation)
        _parts.Animation->Stop();
}

void MainMenuItem::Highlight() {
    _stopsAt.reset();
    if (_parts.Animation) {
        // A clip that has run its course starts over rather than going on from some later loop.
        if (_parts.Animation->NormalizedTime() >= 1)
            _parts.Animation->Rewind();
        _parts.Animation->Play();
    }
    Show(_button->Colors.Highlighted, true);
}

void MainMenuItem::Rest() {
    if (_parts.Animation)
        _stopsAt = std::ceil(_parts.Animation->NormalizedTime());
    Show(_lineColor, false);
}

void MainMenuItem::Show(const Color& lines, bool marked) {
    if (!_button->IsInteractable())
        return;
    _parts.Underline->Image().Tint = _parts.Conector->Image().Tint = lines;
    _parts.Marker->SetActive(marked);
}

void MainMenuItem::OnUpdate() {
    PlaceLines();
    EndLastCycle();
    if (!Hotkey::Suspend())
        ReadGamepad();
}

void MainMenuItem::PlaceLines() {
    UILine& underline = *_parts.Underline;
    const SceneObject& space = *underline.Object().Parent();
    const Rect own = _rectTransform->LocalRect();
    // Goes through world space, as the entry and its lines have different parents.
    const auto corner = [&](float x) { return space.ToLocal(Object().ToWorld({x, own.Min.y, 0})); };
    underline.PointA = corner(own.Min.x) - Vec3(0, UnderlineDrop, 0);
    underline.PointB = corner(own.Max.x) + Vec3(UnderlineOverhang, -UnderlineDrop, 0);

    _parts.Conector->PointA = _parts.Right ? underline.PointA : underline.PointB;
    if (const Camera* camera = Camera::Main())
        _parts.Conector->PointB = space.ToLocal({Vec2(camera->WorldToScreen(_parts.Target->Position())), 0});
}

void MainMenuItem::EndLastCycle() {
    // The clip needs no check of its own, because Rest sets a stopping point only when there is
    // one.
    if (!_stopsAt || _parts.Animation->NormalizedTime() < *_stopsAt)
        return;
    _stopsAt.reset();
    _parts.Animation->Stop();
    _parts.Animation->Sample();
}

void MainMenuItem::ReadGamepad() {
    const std::string& action = _parts.GamepadActionName;
    const bool hold = _parts.Glyph && _parts.Glyph->Hold;
    PointerEvent none;
    if (Gamepad::WentDown(action)) {
        Highlight();
        _button->OnPointerEnter(none);
        _downTime = Clock::RealTime();
    }
    // A hold that starts at 10.0 clicks on the first update after 11.0. Clearing the time makes it
    // click once per press, and the release then only ends the highlight.
    if (hold && Gamepad::IsHeld(action) && _downTime && Clock::RealTime() > *_downTime + HoldTime) {
        _downTime.reset();
        _button->Click();
    }
    if (Gamepad::WentUp(action)) {
        Rest();
        _button->OnPointerExit(none);
        _downTime.reset();
        if (!hold)
            _button->Click();
    }
}

}
