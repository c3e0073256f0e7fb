#include "platform/input/KeyCode.h"

#include "platform/core/Strings.h"

#include <array>

namespace Branwick {
namespace {

#define BRANWICK_NAME(name) #name,
constexpr std::array<std::string_view, KeyCodeCount> Names{BRANWICK_KEY_CODES(BRANWICK_NAME)};
#undef BRANWICK_NAME

#define BRANWICK_CODE(name) KeyCode::name,
constexpr std::array<KeyCode, KeyCodeCount> Codes{BRANWICK_KEY_CODES(BRANWICK_CODE)};
#undef BRANWICK_CODE

}  // namespace

std::span<const KeyCode> AllKeyCodes() {
    return std::span(Codes).subspan(1);
}

std::string_view KeyName(KeyCode key) {
    return Names.at(static_cast<std::size_t>(key));
}

std::string KeyLabel(KeyCode key) {
    using enum KeyCode;
    const auto code = static_cast<int>(key);
    if (key >= Alpha0 && key <= Alpha9)
        return std::to_string(code - static_cast<int>(Alpha0));
    if (key >= Keypad0 && key <= Keypad9)
        return "Num " + std::to_string(code - static_cast<int>(Keypad0));
    switch (key) {
        case None: return "—";
        case Quote: return "'";
        case Comma: return ",";
        case Minus: return "-";
        case Period: return ".";
        case Slash: return "/";
        case Semicolon: return ";";
        case Equals: return "=";
        case LeftBracket: return "[";
        case Backslash: return "\\";
        case RightBracket: return "]";
        case Grave: return "`";
        case Return: return "Enter";
        case Escape: return "Esc";
        case KeypadPeriod: return "Num .";
        case KeypadDivide: return "Num /";
        case KeypadMultiply: return "Num *";
        case KeypadMinus: return "Num -";
        case KeypadPlus: return "Num +";
        case KeypadEnter: return "Num Enter";
        case UpArrow: return "↑";
        case DownArrow: return "↓";
        case RightArrow: return "→";
        case LeftArrow: return "←";
        case PageUp: return "Page Up";
        case PageDown: return "Page Down";
        case CapsLock: return "Caps Lock";
        case RightShift: return "Right Shift";
        case LeftShift: return "Left Shift";
        case RightControl: return "Right Ctrl";
        case LeftControl: return "Left Ctrl";
        case RightAlt: return "Right Alt";
        case LeftAlt: return "Left Alt";
        case MouseMiddle: return "Mouse 3";
        case MouseBack: return "Mouse 4";
        case MouseForward: return "Mouse 5";
        default: break;
    }
    const std::string_view name = KeyName(key);
    // The gamepad's buttons, such as PadLeftShoulder: "Pad LeftShoulder".
    if (name.starts_with("Pad") && name.size() > 3)
        return "Pad " + std::string(name.substr(3));
    return std::string(name);
}

std::optional<KeyCode> ParseKeyName(std::string_view name) {
    const std::string wanted = ToLower(name);
    for (const KeyCode key : Codes) {
        if (ToLower(KeyName(key)) == wanted)
            return key;
    }
    return std::nullopt;
}

}  // namespace Branwick
