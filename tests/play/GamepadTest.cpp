// A level played with a virtual pad, from the system's own events on.
#include "game_state/model/BWModel.h"
#include "interface/gamepad/GamepadButtonView.h"
#include "interface/gamepad/GamepadModeSelectorVC.h"
#include "interface/hud/InterfaceVC.h"
#include "platform/backend/SdlInput.h"
#include "platform/core/Clock.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/rails/ArrowObject.h"
#include "scene/settings/Hotkey.h"
#include "support/Player.h"
#include "support/app/RunningLevelTest.h"
#include "track_input/gamepad/GamepadSelection.h"

namespace Branwick {
namespace {

using InterfaceMode = InterfaceVC::InterfaceMode;
using SelectionMode = GamepadSelection::SelectionMode;

constexpr auto A = SDL_CONTROLLER_BUTTON_A, B = SDL_CONTROLLER_BUTTON_B;
constexpr auto X = SDL_CONTROLLER_BUTTON_X, Y = SDL_CONTROLLER_BUTTON_Y;
// The triggers are axes, not buttons, and their type is what picks the matching overload of Set.
constexpr auto Junctions = SDL_CONTROLLER_AXIS_TRIGGERLEFT, SpeedUp = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;

// Plays through a virtual SDL pad. A helper that changes the pad then runs frames, so SDL's events
// pass through the input handler and the level has stepped before the next line of a test looks at
// the result.
class GamepadTest : public RunningLevelTest {
protected:
    void SetUp() override {
        RunningLevelTest::SetUp();
        // Without this hint SDL drops joystick events while the application has no focused window.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        // The handler must exist before any frame runs, as Frames passes events to it. The frames
        // at the end of the set-up let it take in the pad's arrival.
        _input.emplace();
        _device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
        Frames();
    }

    void TearDown() override {
        // Unplugging runs frames and so needs the handler, which is why the handler goes after it
        // and the SDL subsystem last.
        Unplug();
        _input.reset();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        RunningLevelTest::TearDown();
    }

    void Frames(int count = 3) {
        for (int frame = 0; frame < count; ++frame) {
            // The queue is drained before each step, so a step sees all the input that has
            // arrived. Polling also makes SDL take up the values set on the virtual pad.
            for (SDL_Event event; SDL_PollEvent(&event);)
                _input->Handle(event, nullptr);
            Step();
        }
    }

    void Wait(float seconds) {
        // The level is stepped until the clock's real time has passed the end, so a wait of 0 runs
        // no frame at all.
        for (const float end = Clock::RealTime() + seconds; Clock::RealTime() < end;)
            Frames(1);
    }

    void Set(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(Pad(), button, down);
        Frames();
    }
    // A trigger's raw axis runs over the full range, so a released one is at -1; 0 would mean half
    // pulled.
    void Set(SDL_GameControllerAxis trigger, bool down) { Tilt(trigger, down ? 1 : -1); }
    void Tilt(SDL_GameControllerAxis axis, float tilt) {
        SDL_JoystickSetVirtualAxis(Pad(), axis, static_cast<Sint16>(tilt * SDL_JOYSTICK_AXIS_MAX));
        Frames();
    }
    // The control is down for the three frames of Set plus the given seconds, so the default makes
    // a short press.
    void Press(auto control, float seconds = 0) {
        Set(control, true);
        Wait(seconds);
        Set(control, false);
    }
    void Unplug() {
        // The index is given up at once, so when a test has unplugged the pad itself, the second
        // call from TearDown passes -1 and cannot detach another device.
        SDL_JoystickDetachVirtual(std::exchange(_device, -1));
        Frames();
    }

    static const GeneralModel& General() { return Game::Model().GeneralModel; }
    static const TrainsModel& Trains() { return Game::Model().TrainsModel; }
    static Vector2I HighlightedJunction() {
        return dynamic_cast<ArrowObject&>(*GamepadSelection::LastSelected(SelectionMode::Junctions)).Cell;
    }

private:
    // SDL finds a joystick by its instance id only once it has been opened, so the pad can be
    // driven only after its arrival has been handled.
    SDL_Joystick* Pad() const { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(_device)); }

    std::optional<SdlInput> _input;
    int _device = -1;
};

TEST_F(GamepadTest, ALongPressBuysAnEngineAndOnlyAShortOneUpgrades) {
    Play("funds 900000\nengines 1 2\nepochs 1 3");
    const int first = Trains().NextTrain.V();
    const std::string engine = Trains().Trains[first].Engine.PrefabId.V();

    Set(Y, true);
    Wait(1.1f);
    ASSERT_EQ(Trains().Trains.Count(), 2);
    const int money = General().Money();
    // The button stays down for a second period as long as the one that bought the engine. Neither
    // the longer hold nor the release may buy again or upgrade.
    Wait(1.1f);
    Set(Y, false);
    EXPECT_EQ(General().Money(), money);

    Press(Y, 1.1f);
    EXPECT_EQ(Trains().Trains.Count(), 2) << "the depot is full";
    EXPECT_EQ(General().Money(), money);

    const int chosen = Trains().NextTrain.V();
    // X moves the choice to the other engine, so the short press of Y must upgrade that one and
    // leave the engine chosen before as it was.
    Press(X);
    EXPECT_NE(Trains().NextTrain.V(), chosen);
    Press(Y);
    EXPECT_NE(Trains().Trains[Trains().NextTrain.V()].Engine.PrefabId.V(), engine);
    EXPECT_EQ(Trains().Trains[chosen].Engine.PrefabId.V(), engine);
    EXPECT_LT(General().Money(), money);
}

TEST_F(GamepadTest, ThePadDispatchesATrainStopsItAndSendsItOn) {
    constexpr auto Stations = SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Engines = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER;
    Play(R"(place station 16,22 face:E as:home stock:4
        place coal_mine 34,27 face:W as:mine
        track home mine)");
    const TrainModel& train = Trains().Trains[Trains().NextTrain.V()];
    Wait(1);

    Set(Stations, true);
    SaveScreenshot("gamepad-stations");
    Press(A);
    Set(Stations, false);
    Wait(5);
    ASSERT_TRUE(train.Engine.IsDispatched.V());

    // The same gesture is made twice: the first stops the train and the second sends it on.
    for (const bool stopped : {true, false}) {
        Set(Engines, true);
        Press(A);
        Set(Engines, false);
        EXPECT_EQ(train.IsStopped.V(), stopped);
        Wait(1);
    }
}

TEST_F(GamepadTest, TheStickStepsBetweenJunctionsAndConfirmThrowsOne) {
    // The three side tracks leave the diagonal at 20,20, 24,24 and 28,28, and the highlight starts
    // on the middle junction.
    Play(R"(track 16,16 32,32
        track 19,19 20,20 22,20
        track 23,23 24,24 26,24
        track 27,27 28,28 30,28)");
    Set(Junctions, true);
    EXPECT_TRUE(General().IsPaused.V());
    ASSERT_EQ(HighlightedJunction(), Vector2I(24, 24));

    // A tilt of 0.7 is too weak to leave the junction; the full tilt after it moves the highlight
    // by one, and the stick is then centred.
    Tilt(SDL_CONTROLLER_AXIS_LEFTX, 0.7f);
    EXPECT_EQ(HighlightedJunction(), Vector2I(24, 24));
    Tilt(SDL_CONTROLLER_AXIS_LEFTX, 1);
    Tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
    EXPECT_EQ(HighlightedJunction(), Vector2I(28, 28));
    Tilt(SDL_CONTROLLER_AXIS_LEFTX, -1);
    EXPECT_EQ(HighlightedJunction(), Vector2I(24, 24));
    // The tilt to the left has already made one step. Holding it for another 0.15 seconds makes a
    // second, from 24,24 to 20,20.
    Wait(0.15f);
    Tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
    ASSERT_EQ(HighlightedJunction(), Vector2I(20, 20));

    const auto arrow = []() -> bool { return Game::Model().RailsModel.ArrowDirection[IndexOf({20, 20})]; };
    const bool before = arrow();
    Press(B);
    EXPECT_EQ(arrow(), before);
    Press(A);
    EXPECT_NE(arrow(), before);
    SaveScreenshot("gamepad-junctions");
    Press(A);
    EXPECT_EQ(arrow(), before) << "the highlight stays on a thrown switch";

    // The trigger is still pulled when the pad goes, so losing the pad has to end the mode and
    // lift the pause by itself.
    Unplug();
    EXPECT_EQ(GamepadSelection::Mode(), SelectionMode::None);
    EXPECT_FALSE(General().IsPaused.V());
}

TEST_F(GamepadTest, ThePadChangesSpeedAndToolsExceptWhileTheMenuIsOpen) {
    Play("tunnel none");
    // Short presses switch between 1 and 2, a hold of 1.1 seconds gives 4, and a short press from
    // there returns to 1.
    for (const auto& [held, speed] : {std::pair{0.f, 2}, {0.f, 1}, {1.1f, 4}, {0.f, 1}}) {
        Press(SpeedUp, held);
        EXPECT_EQ(General().Speed.V(), speed);
    }

    // The order matters, as each press starts from the mode the one before it left: right keeps
    // the rails chosen by up, and the second down leaves demolition.
    const std::pair<SDL_GameControllerButton, InterfaceMode> tools[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, InterfaceMode::Rails},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, InterfaceMode::Rails},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, InterfaceMode::Bridges},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, InterfaceMode::Destroying},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, InterfaceMode::Idle},
    };
    for (const auto& [button, mode] : tools) {
        Press(button);
        EXPECT_EQ(InterfaceVC::Mode(), mode);
        EXPECT_EQ(General().IsPaused.V(), mode != InterfaceMode::Idle);
    }

    Press(SDL_CONTROLLER_BUTTON_START);
    // With the menu open the trigger must do nothing, so the speed stays at the 1 it had before.
    Press(SpeedUp);
    EXPECT_TRUE(Player::Sees("GameMenu") && General().IsPaused.V());
    EXPECT_EQ(General().Speed.V(), 1);
    Press(B);
    EXPECT_FALSE(Player::Sees("GameMenu") || General().IsPaused.V());
}

TEST_F(GamepadTest, APadWithGlyphsWouldGetItsOwnModePanel) {
    Play("tunnel none");
    EXPECT_TRUE(Player::Sees("Modes/Rails") && !Player::Sees("PadRails"));

    SceneObject& canvas = Game::GameCanvasVC().Object();
    // The panel is switched by hand to a model with glyphs. The glyph views are collected only
    // after that, so those on the pad's own panel are told the model too.
    canvas.FindInChildren<GamepadModeSelectorVC>()->Apply(GamepadModel::XBox);
    Frames();
    for (GamepadButtonView* glyph : canvas.FindAllInChildren<GamepadButtonView>())
        glyph->Show(GamepadModel::XBox);
    Frames();
    EXPECT_TRUE(Player::Sees("PadBridge") && !Player::Sees("PadTunnel") && !Player::Sees("Modes/Rails"));
    EXPECT_EQ(Player::GetWidget("PadRails/Glyph").Get<Image>().Picture, Sprite("gamepad/DPadU"));
    // The hold mark belongs to buying an engine, which takes a long press, and not to the rails
    // tool, which takes a short one.
    EXPECT_TRUE(Player::Sees("BuyEngine/Glyph/Hold") && !Player::Sees("PadRails/Glyph/Hold"));
    SaveScreenshot("gamepad-glyphs");

    // While hotkeys are suspended, showing the same model again must leave the glyph without a
    // picture.
    Hotkey::SetSuspend(true);
    auto& glyph = Player::GetWidget("PadRails/Glyph").Get<GamepadButtonView>();
    glyph.Show(GamepadModel::XBox);
    EXPECT_FALSE(glyph.Object().Get<Image>().Picture);
}

}
}
