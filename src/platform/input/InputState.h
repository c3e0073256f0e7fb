// What the devices are doing in this frame. InputFeed writes it; Keyboard, Pointer and Gamepad read it.
#pragma once

#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Branwick {

struct ButtonState {
    bool Held = false;
    /// Went down or up in this frame.
    bool Changed = false;
    /// Went down in this frame, or has been held for another repeat interval.
    bool Repeats = false;
    float NextRepeatTime = 0;

    bool WentDown() const { return Held && Changed; }
    bool WentUp() const { return !Held && Changed; }
};

/// The left stick pushed one way works like a button in menus.
enum class StickDirection { Up, Down, Left, Right };

struct InputState {
    std::array<ButtonState, KeyCodeCount> Keys;
    std::vector<Keystroke> Keystrokes;
    std::string Composition;
    std::optional<Vec2> TextEntryCaret;

    Vec2 PointerPosition{};
    Vec2 PointerDelta{};
    bool PointerPresent = false;
    /// False when a finger moved the pointer last, which then vanishes with the finger.
    bool PointerIsMouse = false;
    Vec2 Wheel{};
    std::vector<Touch> Touches;

    int GamepadCount = 0;
    Vec2 Stick{};
    std::array<ButtonState, 4> StickDirections;

    ButtonState& operator[](KeyCode key) { return Keys[static_cast<std::size_t>(key)]; }
    ButtonState& operator[](MouseButton button) {
        return Keys[static_cast<std::size_t>(KeyCode::MouseLeft) + static_cast<std::size_t>(button)];
    }
    ButtonState& operator[](StickDirection direction) { return StickDirections[static_cast<std::size_t>(direction)]; }

    static InputState& Current();
};

}  // namespace Branwick
