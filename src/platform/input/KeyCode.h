// Everything that can be bound to a hotkey: keys, mouse buttons and gamepad buttons. The enumerators'
// names are what the preferences store, so they never change.
#pragma once

#include <optional>
#include <span>
#include <string_view>

// clang-format off
#define BRANWICK_KEY_CODES(_) \
    _(None) _(Backspace) _(Tab) _(Return) _(Pause) _(Escape) _(Space) _(Quote) _(Comma) _(Minus) _(Period) _(Slash) \
    _(Alpha0) _(Alpha1) _(Alpha2) _(Alpha3) _(Alpha4) _(Alpha5) _(Alpha6) _(Alpha7) _(Alpha8) _(Alpha9) \
    _(Semicolon) _(Equals) _(LeftBracket) _(Backslash) _(RightBracket) _(Grave) \
    _(A) _(B) _(C) _(D) _(E) _(F) _(G) _(H) _(I) _(J) _(K) _(L) _(M) \
    _(N) _(O) _(P) _(Q) _(R) _(S) _(T) _(U) _(V) _(W) _(X) _(Y) _(Z) _(Delete) \
    _(Keypad0) _(Keypad1) _(Keypad2) _(Keypad3) _(Keypad4) _(Keypad5) _(Keypad6) _(Keypad7) _(Keypad8) _(Keypad9) \
    _(KeypadPeriod) _(KeypadDivide) _(KeypadMultiply) _(KeypadMinus) _(KeypadPlus) _(KeypadEnter) \
    _(UpArrow) _(DownArrow) _(RightArrow) _(LeftArrow) _(Insert) _(Home) _(End) _(PageUp) _(PageDown) \
    _(F1) _(F2) _(F3) _(F4) _(F5) _(F6) _(F7) _(F8) _(F9) _(F10) _(F11) _(F12) \
    _(CapsLock) _(RightShift) _(LeftShift) _(RightControl) _(LeftControl) _(RightAlt) _(LeftAlt) \
    _(MouseLeft) _(MouseRight) _(MouseMiddle) _(MouseBack) _(MouseForward) \
    _(PadA) _(PadB) _(PadX) _(PadY) _(PadBack) _(PadStart) _(PadLeftStick) _(PadRightStick) \
    _(PadLeftShoulder) _(PadRightShoulder) _(PadLeftTrigger) _(PadRightTrigger) \
    _(PadUp) _(PadDown) _(PadLeft) _(PadRight)
// clang-format on

namespace Branwick {

enum class KeyCode {
#define BRANWICK_ENUMERATOR(name) name,
    BRANWICK_KEY_CODES(BRANWICK_ENUMERATOR)
#undef BRANWICK_ENUMERATOR
};

inline constexpr int KeyCodeCount = static_cast<int>(KeyCode::PadRight) + 1;

/// Every code except None, in ascending order.
std::span<const KeyCode> AllKeyCodes();

std::string_view KeyName(KeyCode key);

/// Ignores case. "None" is a name too.
std::optional<KeyCode> ParseKeyName(std::string_view name);

}  // namespace Branwick
