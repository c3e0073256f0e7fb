/*
 * Finds the KeyCode for a keyboard key or a pad button. A key is tried as a Latin letter by its
 * symbol, then by its scancode against runs of neighbouring places, then against a table of single
 * places; the first match wins. The tables are constant and nothing is kept between calls.
 */
#include "platform/backend/SdlKeys.h"

#include <utility>

namespace Branwick {
namespace {

using enum KeyCode;

// clang-format off
constexpr std::pair<SDL_Scancode, KeyCode> KeysByPlace[] = {
    {SDL_SCANCODE_BACKSPACE, Backspace}, {SDL_SCANCODE_TAB, Tab}, {SDL_SCANCODE_RETURN, Return},
    {SDL_SCANCODE_PAUSE, Pause}, {SDL_SCANCODE_ESCAPE, Escape}, {SDL_SCANCODE_AC_BACK, Escape},
    {SDL_SCANCODE_SPACE, Space}, {SDL_SCANCODE_APOSTROPHE, Quote}, {SDL_SCANCODE_COMMA, Comma},
    {SDL_SCANCODE_MINUS, Minus}, {SDL_SCANCODE_PERIOD, Period}, {SDL_SCANCODE_SLASH, Slash},
    {SDL_SCANCODE_SEMICOLON, Semicolon}, {SDL_SCANCODE_EQUALS, Equals}, {SDL_SCANCODE_GRAVE, Grave},
    {SDL_SCANCODE_LEFTBRACKET, LeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, RightBracket},
    {SDL_SCANCODE_BACKSLASH, Backslash}, {SDL_SCANCODE_0, Alpha0}, {SDL_SCANCODE_KP_0, Keypad0},
    {SDL_SCANCODE_KP_PERIOD, KeypadPeriod}, {SDL_SCANCODE_KP_DIVIDE, KeypadDivide},
    {SDL_SCANCODE_KP_MULTIPLY, KeypadMultiply}, {SDL_SCANCODE_KP_MINUS, KeypadMinus},
    {SDL_SCANCODE_KP_PLUS, KeypadPlus}, {SDL_SCANCODE_KP_ENTER, KeypadEnter},
    {SDL_SCANCODE_UP, UpArrow}, {SDL_SCANCODE_DOWN, DownArrow}, {SDL_SCANCODE_RIGHT, RightArrow},
    {SDL_SCANCODE_LEFT, LeftArrow}, {SDL_SCANCODE_INSERT, Insert}, {SDL_SCANCODE_DELETE, Delete},
    {SDL_SCANCODE_HOME, Home}, {SDL_SCANCODE_END, End}, {SDL_SCANCODE_PAGEUP, PageUp},
    {SDL_SCANCODE_PAGEDOWN, PageDown}, {SDL_SCANCODE_CAPSLOCK, CapsLock},
    {SDL_SCANCODE_LSHIFT, LeftShift}, {SDL_SCANCODE_RSHIFT, RightShift}, {SDL_SCANCODE_LCTRL, LeftControl},
    {SDL_SCANCODE_RCTRL, RightControl}, {SDL_SCANCODE_LALT, LeftAlt}, {SDL_SCANCODE_RALT, RightAlt},
};
// clang-format on

struct KeyRun {
    // Both ends belong to the run.
    SDL_Scancode First;
    SDL_Scancode Last;
    // The key codes from here on must follow one another in the order of the scancodes, because
    // After merely adds the distance.
    KeyCode FirstKey;
};

// SDL places 0 after 9, on the main row and the keypad alike, so both zeros stand in the table of
// single places instead. The letters are here for layouts whose symbols are not Latin.
constexpr KeyRun RunsByPlace[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, A},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, Alpha1},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Keypad1},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, F1},
};

// Checks no bounds; the callers pass distances that lie within a run.
KeyCode After(KeyCode first, int steps) {
    return static_cast<KeyCode>(static_cast<int>(first) + steps);
}

}  // namespace

KeyCode ToKeyCode(const SDL_Keysym& key) {
    // A Latin letter is the one on the key cap. Everything else goes by its place, so that the hotkeys
    // also work in a Cyrillic layout, or in one whose digits need Shift.
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return After(A, key.sym - SDLK_a);
    // SDL_SCANCODE_3 is two steps into the second run, so it gives the code two after Alpha1. A
    // Cyrillic key in the place of A gives A through the first run.
    for (const KeyRun& run : RunsByPlace) {
        if (key.scancode >= run.First && key.scancode <= run.Last)
            return After(run.FirstKey, key.scancode - run.First);
    }
    // No scancode is both here and in a run, so the order of the two searches does not matter.
    for (const auto& [place, code] : KeysByPlace) {
        if (place == key.scancode)
            return code;
    }
    return None;
}

KeyCode ToKeyCode(SDL_GameControllerButton button) {
    // The triggers are missing because SDL reports them as axes; SdlInput turns those into keys.
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadA;
        case SDL_CONTROLLER_BUTTON_B: return PadB;
        case SDL_CONTROLLER_BUTTON_X: return PadX;
        case SDL_CONTROLLER_BUTTON_Y: return PadY;
        case SDL_CONTROLLER_BUTTON_BACK: return PadBack;
        case SDL_CONTROLLER_BUTTON_START: return PadStart;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadLeftStick;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadRightStick;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadRightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadRight;
        // Takes in buttons without a code, such as the guide button.
        default: return None;
    }
}

}  // namespace Branwick
