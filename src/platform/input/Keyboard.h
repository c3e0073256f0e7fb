// This frame's state of every key, and what was typed. Mouse and gamepad buttons have key codes too.
#pragma once

#include "platform/core/Math.h"
#include "platform/input/KeyCode.h"

#include <span>
#include <string>

namespace Branwick {

/// One step of editing: either typed text, or a key that went down or repeated.
struct Keystroke {
    std::string Text;
    KeyCode Key = KeyCode::None;
    bool Shift = false;
    bool Control = false;
};

namespace Keyboard {

bool IsHeld(KeyCode key);
bool WentDown(KeyCode key);
bool WentUp(KeyCode key);

/// Either of the two keys.
bool IsShiftHeld();
bool IsControlHeld();
bool IsAltHeld();

/// This frame's keystrokes, in the order in which they were made.
std::span<const Keystroke> Keystrokes();

/// What the input method is composing and has not committed yet.
const std::string& Composition();

/// A text field calls this while it is edited: it wakes the input method or the on-screen keyboard and
/// tells it where the caret is, in screen pixels.
void BeginTextEntry(Vec2 caret);
void EndTextEntry();
/// The caret, while a text field is edited.
std::optional<Vec2> TextEntryCaret();

}  // namespace Keyboard
}  // namespace Branwick
