/*
 * A question about an action finds its row in one table and puts the same question to that row's
 * button and stick direction in the current InputState. The axes skip the table and read the stick
 * directly.
 */
#include "platform/input/Gamepad.h"

#include "platform/input/InputState.h"

namespace Branwick::Gamepad {
namespace {

struct ActionBinding {
    std::string_view Action;
    KeyCode Button;
    // Empty for an action that only a button triggers.
    std::optional<StickDirection> Stick;
};

/// One button may serve an action of the menus and another in a level.
constexpr ActionBinding Bindings[] = {
    {"Confirm", KeyCode::PadA},
    {"Cancel", KeyCode::PadB},
    {"Menu", KeyCode::PadStart},
    {"MenuSettings", KeyCode::PadY},
    {"MenuEditor", KeyCode::PadX},
    {"SelectUp", KeyCode::PadUp, StickDirection::Up},
    {"SelectDown", KeyCode::PadDown, StickDirection::Down},
    {"SelectLeft", KeyCode::PadLeft, StickDirection::Left},
    {"SelectRight", KeyCode::PadRight, StickDirection::Right},

    {"RailsMode", KeyCode::PadUp},
    {"DemolitionMode", KeyCode::PadDown},
    {"BridgesMode", KeyCode::PadLeft},
    {"TunnelsMode", KeyCode::PadRight},
    {"StationsMode", KeyCode::PadLeftShoulder},
    {"TrainsMode", KeyCode::PadRightShoulder},
    {"JunctionsMode", KeyCode::PadLeftTrigger},
    {"SpeedUp", KeyCode::PadRightTrigger},
    {"ChooseTrain", KeyCode::PadX},
    {"UpgradeRepair", KeyCode::PadY},
    {"ScheduleTrain", KeyCode::PadLeftStick},
    {"Zoom", KeyCode::PadRightStick},
    {"LevelInfo", KeyCode::PadBack},
};

// The test is a field or a method of ButtonState; std::invoke takes either. The search stops at
// the first row with the name, so a second row for the same action would have no effect.
template <class Test>
bool AnyControl(std::string_view action, Test test) {
    InputState& input = InputState::Current();
    for (const ActionBinding& binding : Bindings) {
        // For "SelectUp" either PadUp or the stick is enough. Each is asked on its own, so pushing
        // the stick while PadUp is held counts as going down again.
        if (binding.Action == action)
            return std::invoke(test, input[binding.Button]) ||
                   (binding.Stick && std::invoke(test, input[*binding.Stick]));
    }
    return false;
}

}  // namespace

bool IsConnected() {
    return InputState::Current().GamepadCount > 0;
}

// Created at the first call, so code that subscribes during static initialisation finds it ready.
Event<>& ConnectionChanged() {
    static Event<> event;
    return event;
}

bool IsHeld(std::string_view action) {
    return AnyControl(action, &ButtonState::Held);
}

bool WentDown(std::string_view action) {
    return AnyControl(action, &ButtonState::WentDown);
}

bool WentUp(std::string_view action) {
    return AnyControl(action, &ButtonState::WentUp);
}

bool Repeats(std::string_view action) {
    return AnyControl(action, &ButtonState::Repeats);
}

float Axis(std::string_view name) {
    const Vec2 stick = InputState::Current().Stick;
    if (name == "Horizontal")
        return stick.x;
    // A name that is neither axis reads as 0.
    return name == "Vertical" ? stick.y : 0;
}

Vec2 Axes(std::string_view horizontal, std::string_view vertical) {
    return {Axis(horizontal), Axis(vertical)};
}

}  // namespace Branwick::Gamepad
