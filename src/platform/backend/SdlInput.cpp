/*
 * Handle sorts SDL events by type and passes them on as key codes, pixel positions and stick
 * values. Keys, pad buttons and triggers meet in ReportKey; mouse and finger positions go through
 * a WindowSpace measured afresh for each event. What lasts between events is the open pads, with
 * their stick and trigger state, and the last caret. EndPoll compares that caret with the present
 * one to start, move or stop text input, so it belongs after the frame's events.
 */
#include "platform/backend/SdlInput.h"

#include "platform/backend/SdlKeys.h"
#include "platform/input/Clipboard.h"
#include "platform/input/InputFeed.h"
#include "platform/input/Keyboard.h"
#include "platform/io/Links.h"

#include <algorithm>

namespace Branwick {
namespace {

/// A trigger is a button that goes down beyond the first mark and up below the second, so it cannot flutter.
constexpr float TriggerDown = 0.5F;
// A pull of 0.4 lies between the marks: it leaves a released trigger up and a held one down.
constexpr float TriggerUp = 0.35F;
/// The input method keeps its list of candidates clear of this much above the caret, in window points.
constexpr int CaretHeight = 24;

/// SDL measures a window in points from the top left; the game in pixels from the bottom left.
struct WindowSpace {
    Vec2 Points;
    Vec2 Pixels;

    explicit WindowSpace(SDL_Window* window) {
        glm::ivec2 points(1);
        glm::ivec2 pixels(1);
        SDL_GetWindowSize(window, &points.x, &points.y);
        SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
        // A size of zero would make FromPoint or ToPoint divide by zero, hence at least 1 a side.
        Points = glm::max(points, 1);
        Pixels = glm::max(pixels, 1);
    }

    Vec2 FromFraction(float x, float y) const { return Vec2(x, 1 - y) * Pixels; }
    // In a window of 640 x 360 points and 1280 x 720 pixels, point (10, 20) is (20, 40) from the
    // top in pixels, which gives (20, 679).
    Vec2 FromPoint(int x, int y) const {
        const Vec2 fromTop = Vec2(x, y) * (Pixels / Points);
        return {fromTop.x, Pixels.y - 1 - fromTop.y};
    }
    // Subtracts from the full height, without FromPoint's 1, and cuts to whole points: in the same
    // window pixel (20, 680) gives (10, 20).
    glm::ivec2 ToPoint(Vec2 pixel) const { return Vec2(pixel.x, Pixels.y - pixel.y) * (Points / Pixels); }
};

void ReportKey(KeyCode key, bool down) {
    if (down)
        InputFeed::KeyDown(key);
    else
        InputFeed::KeyUp(key);
}

void ReportTrigger(KeyCode key, float pull, bool& held) {
    // The axis sends an event for every small movement; a key is reported just when the pull
    // crosses the mark that ends the present state. The flag belongs to the pad, so each pad's
    // triggers are tracked apart.
    if (held ? pull < TriggerUp : pull > TriggerDown) {
        held = !held;
        ReportKey(key, held);
    }
}

void ReportMouseButton(const SDL_MouseButtonEvent& event, const WindowSpace& space) {
    using enum MouseButton;
    // In the order of SDL's button numbers, which start at 1.
    constexpr MouseButton bySdlNumber[] = {Left, Middle, Right, Back, Forward};
    if (event.button < SDL_BUTTON_LEFT || event.button > SDL_BUTTON_X2)
        return;

    const MouseButton button = bySdlNumber[event.button - SDL_BUTTON_LEFT];
    // The position goes first, so that the press lands where it happened even if no motion event
    // came before it.
    InputFeed::MouseMove(space.FromPoint(event.x, event.y));
    if (event.state == SDL_PRESSED)
        InputFeed::MouseDown(button);
    else
        InputFeed::MouseUp(button);
}

void ReportFinger(const SDL_TouchFingerEvent& event, const WindowSpace& space) {
    // Fingers on a laptop's touch pad are not on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;

    const Vec2 position = space.FromFraction(event.x, event.y);
    if (event.type == SDL_FINGERDOWN)
        InputFeed::FingerDown(event.fingerId, position);
    else if (event.type == SDL_FINGERMOTION)
        InputFeed::FingerMove(event.fingerId, position);
    else
        InputFeed::FingerUp(event.fingerId, position);
}

/// Takes over a text that SDL has allocated.
std::string Adopt(char* text) {
    // The text is freed on return, after the string has copied it. Null gives an empty string.
    const std::unique_ptr<char, void (*)(void*)> owned(text, SDL_free);
    return text ? text : "";
}

}  // namespace

SdlInput::SdlInput() {
    // The feed makes the mouse a finger and a finger the mouse; SDL doing so too would double every press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front then also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Long compositions then arrive as SDL_TEXTEDITING_EXT, whose text Handle has to free.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // An input method left awake would swallow the hotkeys.
    SDL_StopTextInput();

    Clipboard::Connect([] { return Adopt(SDL_GetClipboardText()); },
                       [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    Links::Connect([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
}

SdlInput::~SdlInput() {
    // The connected functions call SDL, which may be shut down once this object is gone.
    Clipboard::Connect({}, {});
    Links::Connect({});
}

void SdlInput::Handle(const SDL_Event& event, SDL_Window* window) {
    switch (event.type) {
        case SDL_KEYDOWN:
        // SDL repeats SDL_KEYDOWN while a key is held, and the repeats are passed on as well.
        case SDL_KEYUP: ReportKey(ToKeyCode(event.key.keysym), event.type == SDL_KEYDOWN); break;
        case SDL_TEXTINPUT: InputFeed::Type(event.text.text); break;
        case SDL_TEXTEDITING: InputFeed::Compose(event.edit.text); break;
        case SDL_TEXTEDITING_EXT: InputFeed::Compose(Adopt(event.editExt.text)); break;

        case SDL_MOUSEMOTION:
            InputFeed::MouseMove(WindowSpace(window).FromPoint(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: ReportMouseButton(event.button, WindowSpace(window)); break;
        case SDL_MOUSEWHEEL: InputFeed::Wheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: ReportFinger(event.tfinger, WindowSpace(window)); break;

        // Here `which` is a device index; in the other controller events it is the instance id
        // that keys _pads.
        case SDL_CONTROLLERDEVICEADDED: AddPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // Erasing the pad closes its controller. One that was never opened is not reported as
            // removed.
            if (_pads.erase(event.cdevice.which) > 0)
                InputFeed::GamepadRemoved();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            ReportKey(ToKeyCode(static_cast<SDL_GameControllerButton>(event.cbutton.button)),
                      event.cbutton.state == SDL_PRESSED);
            break;
        case SDL_CONTROLLERAXISMOTION: MoveAxis(event.caxis); break;

        case SDL_WINDOWEVENT:
            // After the focus is lost, the release of a held key goes to another window, so
            // everything is let go here.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE)
                InputFeed::MouseLeave();
            else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                InputFeed::ReleaseAll();
            break;
        default: break;
    }
}

void SdlInput::EndPoll(SDL_Window* window) {
    const std::optional<Vec2> caret = Keyboard::TextEntryCaret();
    if (caret == _caret)
        return;

    if (caret) {
        const glm::ivec2 point = WindowSpace(window).ToPoint(*caret);
        // The rectangle ends at the caret: at point (100, 200) it spans 176 to 200 from the top.
        const SDL_Rect line{point.x, point.y - CaretHeight, 1, CaretHeight};
        SDL_SetTextInputRect(&line);
        // A caret that merely moves shifts the rectangle; text input is started when there was
        // none before.
        if (!_caret)
            SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    _caret = caret;
}

void SdlInput::AddPad(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A pad that is already open is not opened or counted twice.
    if (_pads.contains(id))
        return;
    if (SDL_GameController* device = SDL_GameControllerOpen(deviceIndex)) {
        _pads[id].Device.reset(device);
        InputFeed::GamepadAdded();
    }
}

void SdlInput::MoveAxis(const SDL_ControllerAxisEvent& event) {
    const auto found = _pads.find(event.which);
    if (found == _pads.end())
        return;

    Pad& pad = found->second;
    // The axis runs from -32768 to 32767, so its lowest value would come out just below -1.
    const float value = std::max(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1.0F);
    switch (event.axis) {
        // Each event carries one axis, so the other comes from what the pad last reported.
        case SDL_CONTROLLER_AXIS_LEFTX: InputFeed::GamepadStick(pad.Stick = {value, pad.Stick.y}); break;
        // SDL's vertical axis grows downwards, the game's upwards.
        case SDL_CONTROLLER_AXIS_LEFTY: InputFeed::GamepadStick(pad.Stick = {pad.Stick.x, -value}); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: ReportTrigger(KeyCode::PadLeftTrigger, value, pad.LeftTrigger); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: ReportTrigger(KeyCode::PadRightTrigger, value, pad.RightTrigger); break;
        default: break;
    }
}

}  // namespace Branwick
