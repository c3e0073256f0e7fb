/*
 * Passes SDL events through SdlInput and reads the outcome from Keyboard, Pointer and Gamepad,
 * without a display or real pad. Keys, clicks, touches and text are events built by hand; the pad
 * is a virtual one whose events SDL raises itself. Both kinds go through Frame, which stands for
 * one turn of the game loop.
 */
#include "platform/backend/SdlInput.h"

#include "platform/input/Gamepad.h"
#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

constexpr Uint32 Systems = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;

class SdlInputTest : public RuntimeTest {
protected:
    void SetUp() override {
        // Override priority beats a driver named in the environment. The hint has to be set before
        // the video system starts, which is when SDL picks its driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        // The hidden window has no keyboard focus, and SDL would otherwise drop the pad's presses.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_InitSubSystem(Systems), 0) << SDL_GetError();
        _window = SDL_CreateWindow("", 0, 0, 400, 300, SDL_WINDOW_HIDDEN);
        _input.emplace();
    }

    void TearDown() override {
        // The input goes first, while the window and SDL's systems still exist.
        _input.reset();
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(Systems);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        RuntimeTest::TearDown();
    }

    void Frame(std::initializer_list<SDL_Event> events = {}) {
        // SDL's own queue is emptied before the given events, so these have the last word in the
        // frame.
        for (SDL_Event event; SDL_PollEvent(&event);)
            _input->Handle(event, _window);
        for (const SDL_Event& event : events)
            _input->Handle(event, _window);
        _input->EndPoll(_window);
        Step();
    }

private:
    SDL_Window* _window = nullptr;
    std::optional<SdlInput> _input;
};

TEST_F(SdlInputTest, KeysWorkInOtherLayoutsAndTheOriginIsBottomLeft) {
    constexpr SDL_Keycode cyrillicTse = 0x446;
    // Neither code is enough alone: W comes from the key's place, as its letter is not Latin; Z
    // comes from the letter, though the key sits at Y; 1 comes from the place, though the key
    // types an ampersand.
    Frame({{.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_W, cyrillicTse}}},
           {.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_Y, SDLK_z}}},
           {.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_1, SDLK_AMPERSAND}}},
           {.button = {
                .type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 5, .y = 299}}});
    EXPECT_TRUE(Keyboard::IsHeld(KeyCode::W) && Keyboard::IsHeld(KeyCode::Z) && Keyboard::IsHeld(KeyCode::Alpha1));
    EXPECT_TRUE(Pointer::WentDown(MouseButton::Right));
    // Row 299 is the last of 300 counted from the top, so it becomes 0.
    EXPECT_EQ(Pointer::Position(), Vec2(5, 0));

    Frame({{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5F, .y = 0.25F}}});
    // Touches come as shares of the window: 0.5 * 400 = 200 across, and 300 - 0.25 * 300 = 225 up.
    EXPECT_EQ(Pointer::Position(), Vec2(200, 225));
}

TEST_F(SdlInputTest, TheInputMethodIsAwakeOnlyWhileAFieldIsEdited) {
    EXPECT_FALSE(SDL_IsTextInputActive());
    Keyboard::BeginTextEntry({10, 10});
    Frame({{.edit = {.type = SDL_TEXTEDITING, .text = "huo"}}});
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_EQ(Keyboard::Composition(), "huo");

    Frame({{.text = {.type = SDL_TEXTINPUT, .text = "火"}}});
    EXPECT_EQ(Keyboard::Composition(), "");
    Keyboard::EndTextEntry();
    Frame();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlInputTest, APadIsPluggedInPlayedAndPulledOut) {
    int changes = 0;
    const Subscription subscription = Gamepad::ConnectionChanged().Subscribe([&] { ++changes; });
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    Frame();
    Frame();
    ASSERT_TRUE(Gamepad::IsConnected());

    // SDL finds a joystick by instance only once it has been opened, so this has to follow the
    // frames above.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // SDL's vertical axis grows downwards, so its minimum is read as +1, up.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
    Frame();
    EXPECT_TRUE(Gamepad::WentDown("Confirm") && Gamepad::IsHeld("SpeedUp") && Gamepad::WentDown("SelectUp"));
    EXPECT_EQ(Gamepad::Axes("Horizontal", "Vertical"), Vec2(0, 1));

    // The pad goes while its button and stick are still held; both have to be let go, or they
    // would stay stuck.
    SDL_JoystickDetachVirtual(index);
    Frame();
    EXPECT_TRUE(Gamepad::WentUp("Confirm"));
    EXPECT_EQ(Gamepad::Axis("Vertical"), 0);
    EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace Branwick
