/*
 * Forwards each query to the shared InputState::Current(), keeping no state of its own.
 */
#include "platform/input/Pointer.h"

#include "platform/input/InputState.h"

namespace Branwick::Pointer {

std::optional<Vec2> Position() {
    // The stored position outlives the pointer's presence, so only this function checks
    // PointerPresent; LastPosition() returns the stored value either way.
    return InputState::Current().PointerPresent ? std::optional(LastPosition()) : std::nullopt;
}

Vec2 LastPosition() {
    return InputState::Current().PointerPosition;
}

Vec2 Delta() {
    return InputState::Current().PointerDelta;
}

bool IsHeld(MouseButton button) {
    return InputState::Current()[button].Held;
}

bool WentDown(MouseButton button) {
    return InputState::Current()[button].WentDown();
}

bool WentUp(MouseButton button) {
    return InputState::Current()[button].WentUp();
}

Vec2 Wheel() {
    return InputState::Current().Wheel;
}

std::span<const Touch> Touches() {
    return InputState::Current().Touches;
}

}  // namespace Branwick::Pointer
