/*
 * Reports are queued as functions and applied in order when a frame begins, once the marks of the
 * previous frame are cleared. A report that would hide a change this frame has yet to show answers
 * false and stays at the front, holding back those behind it. The left mouse button acts as a
 * finger, so mouse and touch share one path to the touches and the pointer. Fingers and Touches
 * are parallel lists and must grow and shrink together.
 */
#include "platform/input/InputFeed.h"

#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputState.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <limits>

namespace Branwick {
namespace {

// The mouse's name among the fingers; a device's finger with this name would be taken for the
// mouse.
constexpr std::int64_t MouseFinger = std::numeric_limits<std::int64_t>::min();
constexpr float StickDeadZone = 0.15F;
// The gap between the two limits stops a stick near one of them from flickering: at 0.5 a
// direction keeps the state it has.
constexpr float StickPush = 0.6F;
constexpr float StickRelease = 0.4F;
constexpr float RepeatDelay = 0.4F;
constexpr float RepeatInterval = 0.1F;

/// Applies one report, or changes nothing and answers false when it has to wait for the next frame.
using Report = std::function<bool()>;

InputState input;

struct Feed {
    std::deque<Report> Queue;
    /// The device's name for each of the touches, in their order.
    std::vector<std::int64_t> Fingers;
    /// The finger that began the gesture; only it works the pointer, so the pointer never jumps to another.
    std::optional<std::int64_t> PointerFinger;
    int NextTouchId = 0;
    bool MouseInside = false;
} feed;

// Allows one change a frame. When a press and a release arrive together, the release is refused
// and retried, so the press shows for a whole frame.
bool SetButton(ButtonState& button, bool held) {
    if (button.Held == held)
        return true;
    if (button.Changed)
        return false;
    button = {.Held = held, .Changed = true, .Repeats = held, .NextRepeatTime = Clock::RealTime() + RepeatDelay};
    return true;
}

// With frames at these times, a button pressed at 10.0 repeats at 10.4 and 10.5. The next time
// counts from the current frame, so a slow frame gives one repeat, not several.
void AgeButton(ButtonState& button) {
    button.Changed = false;
    button.Repeats = button.Held && Clock::RealTime() >= button.NextRepeatTime;
    if (button.Repeats)
        button.NextRepeatTime = Clock::RealTime() + RepeatInterval;
}

// Includes last, and relies on the codes between the two belonging to the same group.
std::span<ButtonState> Buttons(KeyCode first, KeyCode last) {
    return {&input[first], &input[last] + 1};
}

bool AnyMouseButton(bool ButtonState::*flag) {
    return std::ranges::any_of(Buttons(KeyCode::MouseLeft, KeyCode::MouseForward), flag);
}

bool Release(std::span<ButtonState> buttons) {
    return std::ranges::all_of(buttons, [](ButtonState& button) { return SetButton(button, false); });
}

void MovePointer(Vec2 position, bool isMouse) {
    // A pointer that has just appeared or changed device has no earlier position to measure from,
    // so it adds no delta.
    if (input.PointerPresent && input.PointerIsMouse == isMouse)
        input.PointerDelta += position - input.PointerPosition;
    input.PointerPosition = position;
    input.PointerPresent = true;
    input.PointerIsMouse = isMouse;
}

Touch* FindTouch(std::int64_t finger) {
    const auto found = std::ranges::find(feed.Fingers, finger);
    return found == feed.Fingers.end() ? nullptr
                                       : &input.Touches[static_cast<std::size_t>(found - feed.Fingers.begin())];
}

bool BeginTouch(std::int64_t finger, Vec2 position) {
    // Ended touches must be shown and removed first; a quick second click thus becomes a new touch
    // in a later frame.
    if (std::ranges::any_of(input.Touches, &Touch::Ended))
        return false;
    if (FindTouch(finger))
        return true;

    // A finger landing beside others is only a touch, and it does not take over the pointer when
    // the first one lifts.
    if (input.Touches.empty()) {
        feed.PointerFinger = finger;
        MovePointer(position, finger == MouseFinger);
        SetButton(input[MouseButton::Left], true);
    }
    feed.Fingers.push_back(finger);
    input.Touches.push_back({.Id = feed.NextTouchId++, .Position = position, .Began = true});
    return true;
}

bool MoveTouch(std::int64_t finger, Vec2 position) {
    Touch* touch = FindTouch(finger);
    if (!touch || touch->Position == position)
        return true;
    // A touch stays where it began for its whole first frame; its movement counts from the next.
    if (touch->Began || touch->Ended)
        return false;

    touch->Delta += position - touch->Position;
    touch->Position = position;
    if (feed.PointerFinger == finger)
        MovePointer(position, finger == MouseFinger);
    return true;
}

bool EndTouch(std::int64_t finger) {
    Touch* touch = FindTouch(finger);
    if (!touch)
        return true;
    // A tap shorter than a frame still shows its beginning in one frame and its end in the next.
    if (touch->Began)
        return false;

    touch->Ended = true;
    if (feed.PointerFinger == finger) {
        feed.PointerFinger.reset();
        SetButton(input[MouseButton::Left], false);
    }
    return true;
}

void AgeTouches() {
    // Walks backwards so that erasing does not shift the entries still to be visited.
    for (std::size_t index = input.Touches.size(); index-- > 0;) {
        input.Touches[index].Began = false;
        input.Touches[index].Delta = {};
        if (input.Touches[index].Ended) {
            input.Touches.erase(input.Touches.begin() + static_cast<std::ptrdiff_t>(index));
            feed.Fingers.erase(feed.Fingers.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
}

void UpdatePointerPresence() {
    // Counting Changed keeps a finger's pointer present in the frame of its release, so the click
    // still has a place.
    const bool busy = AnyMouseButton(&ButtonState::Held) || AnyMouseButton(&ButtonState::Changed);
    if (!busy && !(input.PointerIsMouse && feed.MouseInside))
        input.PointerPresent = false;
}

// Runs once a frame after ageing, so SetButton never refuses here, and only the last tilt reported
// counts.
void UpdateStickDirections() {
    const auto update = [](StickDirection direction, float tilt) {
        SetButton(input[direction], tilt > (input[direction].Held ? StickRelease : StickPush));
    };
    update(StickDirection::Up, input.Stick.y);
    update(StickDirection::Down, -input.Stick.y);
    update(StickDirection::Left, -input.Stick.x);
    update(StickDirection::Right, input.Stick.x);
}

void ForgetLastFrame() {
    std::ranges::for_each(input.Keys, AgeButton);
    std::ranges::for_each(input.StickDirections, AgeButton);
    AgeTouches();
    input.Keystrokes.clear();
    input.PointerDelta = {};
    input.Wheel = {};
}

void BeginFrame() {
    const int gamepads = input.GamepadCount;
    ForgetLastFrame();
    while (!feed.Queue.empty() && feed.Queue.front()())
        feed.Queue.pop_front();
    UpdatePointerPresence();
    UpdateStickDirections();
    // Compares the counts after the whole queue, so a pad added and removed within one frame
    // raises nothing.
    if (input.GamepadCount != gamepads)
        Gamepad::ConnectionChanged().Raise();
}

void Enqueue(Report report) {
    feed.Queue.push_back(std::move(report));
}

/// For reports that never have to wait.
template <class Change>
void EnqueueChange(Change change) {
    Enqueue([change] {
        change();
        return true;
    });
}

const FrameHook poll{FramePhase::Poll, BeginFrame};
const ResetOnShutdown reset{[] {
    input = {};
    feed = {};
}};

}  // namespace

InputState& InputState::Current() {
    return input;
}

namespace InputFeed {

void KeyDown(KeyCode key) {
    if (key == KeyCode::None)
        return;
    Enqueue([key] {
        if (!SetButton(input[key], true))
            return false;
        // A held key passes SetButton unchanged and still adds a keystroke, which is how
        // auto-repeat gets through. Modifiers are read now, when the reports queued earlier have
        // been applied.
        input.Keystrokes.push_back(
            {.Key = key, .Shift = Keyboard::IsShiftHeld(), .Control = Keyboard::IsControlHeld()});
        return true;
    });
}

void KeyUp(KeyCode key) {
    Enqueue([key] { return SetButton(input[key], false); });
}

void Type(std::string text) {
    EnqueueChange([text = std::move(text)] {
        // Finished text replaces whatever was being composed.
        input.Composition.clear();
        input.Keystrokes.push_back({.Text = text});
    });
}

void Compose(std::string text) {
    EnqueueChange([text = std::move(text)] { input.Composition = text; });
}

void MouseMove(Vec2 position) {
    Enqueue([position] {
        // A press or release is seen where it happened.
        if (AnyMouseButton(&ButtonState::Changed) && position != input.PointerPosition)
            return false;
        if (!MoveTouch(MouseFinger, position))
            return false;
        feed.MouseInside = true;
        // When the mouse is the pointer's finger, MoveTouch has moved the pointer already; when
        // another finger is, the mouse must leave it alone.
        if (!feed.PointerFinger)
            MovePointer(position, true);
        return true;
    });
}

void MouseLeave() {
    EnqueueChange([] { feed.MouseInside = false; });
}

void MouseDown(MouseButton button) {
    Enqueue([button] {
        return button == MouseButton::Left ? BeginTouch(MouseFinger, input.PointerPosition)
                                           : SetButton(input[button], true);
    });
}

void MouseUp(MouseButton button) {
    Enqueue([button] { return button == MouseButton::Left ? EndTouch(MouseFinger) : SetButton(input[button], false); });
}

void Wheel(Vec2 notches) {
    EnqueueChange([notches] { input.Wheel += notches; });
}

void FingerDown(std::int64_t finger, Vec2 position) {
    Enqueue([=] { return BeginTouch(finger, position); });
}

void FingerMove(std::int64_t finger, Vec2 position) {
    Enqueue([=] { return MoveTouch(finger, position); });
}

void FingerUp(std::int64_t finger, Vec2 position) {
    // Lifting away from the last position moves first: from x 10 to 12 gives a delta of 2 in the
    // frame that ends the touch.
    Enqueue([=] { return MoveTouch(finger, position) && EndTouch(finger); });
}

void GamepadAdded() {
    EnqueueChange([] { ++input.GamepadCount; });
}

void GamepadRemoved() {
    Enqueue([] {
        // On a retry the buttons already released answer true, so the stick and the count change
        // once, after the last button is up.
        if (!Release(Buttons(KeyCode::PadA, KeyCode::PadRight)))
            return false;
        input.Stick = {};
        input.GamepadCount = std::max(input.GamepadCount - 1, 0);
        return true;
    });
}

void GamepadStick(Vec2 tilt) {
    // The dead zone goes by length: (0.1, 0.1) is about 0.14 long and becomes zero, while (0.1,
    // 0.2) is kept whole.
    EnqueueChange([tilt] { input.Stick = glm::length(tilt) < StickDeadZone ? Vec2() : glm::clamp(tilt, -1.0F, 1.0F); });
}

void ReleaseAll() {
    Enqueue([] {
        input.Stick = {};
        // May take several frames, each retry passing over what is already released. EndTouch only
        // marks touches, so Fingers does not change during the walk.
        return std::ranges::all_of(feed.Fingers, EndTouch) && Release(input.Keys);
    });
}

bool HasPending() {
    return !feed.Queue.empty();
}

}  // namespace InputFeed
}  // namespace Branwick
