/*
 * Each query reads InputState::Current() afresh and keeps nothing here; text entry also writes to
 * that shared state, where a caret being set is what marks a field as being edited.
 */
#include "platform/input/Keyboard.h"

#include "platform/input/InputState.h"

namespace Branwick::Keyboard {

bool IsHeld(KeyCode key) {
    return InputState::Current()[key].Held;
}

bool WentDown(KeyCode key) {
    return InputState::Current()[key].WentDown();
}

bool WentUp(KeyCode key) {
    return InputState::Current()[key].WentUp();
}

bool IsShiftHeld() {
    return IsHeld(KeyCode::LeftShift) || IsHeld(KeyCode::RightShift);
}

bool IsControlHeld() {
    return IsHeld(KeyCode::LeftControl) || IsHeld(KeyCode::RightControl);
}

bool IsAltHeld() {
    return IsHeld(KeyCode::LeftAlt) || IsHeld(KeyCode::RightAlt);
}

std::span<const Keystroke> Keystrokes() {
    return InputState::Current().Keystrokes;
}

const std::string& Composition() {
    return InputState::Current().Composition;
}

void BeginTextEntry(Vec2 caret) {
    // Calling this again during an edit just moves the caret.
    InputState::Current().TextEntryCaret = caret;
}

void EndTextEntry() {
    InputState::Current().TextEntryCaret.reset();
    // Otherwise Composition() would still return the abandoned text after the field has closed.
    InputState::Current().Composition.clear();
}

std::optional<Vec2> TextEntryCaret() {
    return InputState::Current().TextEntryCaret;
}

}  // namespace Branwick::Keyboard
