/*
 * Feeds key, mouse, finger and stick events in and checks what the game reads from them after each
 * frame. Events gather until Step makes them visible, so what is fed between two steps belongs
 * together. A press and its release fed together are shown in successive frames, so that neither
 * is lost. The input state is reached through static calls, and the order of feeding and stepping
 * is what each test is about.
 */
#include "platform/input/Gamepad.h"
#include "platform/input/InputFeed.h"
#include "platform/input/Keyboard.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using InputTest = RuntimeTest;

// Every key's name must lead back to that key, so no two keys may share a name.
TEST_F(InputTest, KeyNamesRoundTripIgnoringCase) {
    for (const KeyCode key : AllKeyCodes())
        EXPECT_EQ(ParseKeyName(KeyName(key)), key);
    EXPECT_EQ(ParseKeyName("uparrow"), KeyCode::UpArrow);
    // "None" is a name like the others and gives a key code; only an unknown name gives no value.
    EXPECT_EQ(ParseKeyName("None"), KeyCode::None);
    EXPECT_EQ(ParseKeyName("Foo"), std::nullopt);
}

TEST_F(InputTest, ATapWithinOneFrameIsSeenDownThenUp) {
    InputFeed::KeyDown(KeyCode::Q);
    InputFeed::Type("q");
    InputFeed::KeyDown(KeyCode::Q);
    InputFeed::KeyUp(KeyCode::Q);

    Step();
    EXPECT_TRUE(Keyboard::WentDown(KeyCode::Q) && Keyboard::IsHeld(KeyCode::Q) && !Keyboard::WentUp(KeyCode::Q));
    // The two presses and the text between them are the three keystrokes; the release is not one
    // of them.
    ASSERT_EQ(Keyboard::Keystrokes().size(), 3U);
    EXPECT_EQ(Keyboard::Keystrokes()[1].Text, "q");
    // The release was fed before the first step but shows only now, and for this one frame.
    Step();
    EXPECT_TRUE(Keyboard::WentUp(KeyCode::Q) && !Keyboard::IsHeld(KeyCode::Q) && Keyboard::Keystrokes().empty());
    Step();
    EXPECT_FALSE(Keyboard::WentUp(KeyCode::Q));
}

TEST_F(InputTest, TheHeldMouseIsTouchZeroAndAQuickDragKeepsBothEnds) {
    Step();
    EXPECT_EQ(Pointer::Position(), std::nullopt);
    InputFeed::MouseMove({10, 20});
    InputFeed::MouseDown();
    InputFeed::MouseMove({40, 25});
    InputFeed::MouseUp();
    // This move follows the release, so it must not show until the frame after the one in which
    // the drag ends.
    InputFeed::MouseMove({90, 90});

    Step();
    ASSERT_EQ(Pointer::Touches().size(), 1U);
    EXPECT_TRUE(Pointer::WentDown() && Pointer::Touches()[0].Began);
    EXPECT_EQ(Pointer::Position(), Vec2(10, 20));
    Step();
    ASSERT_EQ(Pointer::Touches().size(), 1U);
    EXPECT_TRUE(Pointer::WentUp() && Pointer::Touches()[0].Ended);
    // The drag went from (10, 20) to (40, 25), so its whole length shows in the frame of the
    // release.
    EXPECT_EQ(Pointer::Touches()[0].Delta, Vec2(30, 5));
    EXPECT_EQ(Pointer::Position(), Vec2(40, 25));
    Step();
    EXPECT_TRUE(Pointer::Touches().empty());
    EXPECT_EQ(Pointer::Position(), Vec2(90, 90));

    InputFeed::MouseLeave();
    Step();
    EXPECT_EQ(Pointer::Position(), std::nullopt);
}

TEST_F(InputTest, OnlyTheFirstFingerIsTheMouse) {
    // The first finger is the first to arrive, not the one with the lowest number, hence 7 before
    // 3.
    InputFeed::FingerDown(7, {100, 100});
    InputFeed::FingerDown(3, {200, 100});
    Step();
    EXPECT_TRUE(Pointer::WentDown());

    InputFeed::FingerMove(3, {250, 100});
    InputFeed::FingerUp(7, {90, 100});
    Step();
    ASSERT_EQ(Pointer::Touches().size(), 2U);
    EXPECT_EQ(Pointer::Touches()[1].Delta, Vec2(50, 0));
    EXPECT_TRUE(Pointer::WentUp());
    EXPECT_EQ(Pointer::Position(), Vec2(90, 100));

    // The remaining finger moves up to the first place in the list but does not become the mouse:
    // nothing is held and there is no position.
    Step();
    ASSERT_EQ(Pointer::Touches().size(), 1U);
    EXPECT_EQ(Pointer::Touches()[0].Position, Vec2(250, 100));
    EXPECT_FALSE(Pointer::IsHeld() || Pointer::Position());
}

TEST_F(InputTest, LosingTheFocusLetsGoOfEverything) {
    InputFeed::KeyDown(KeyCode::W);
    InputFeed::MouseDown();
    InputFeed::MouseDown(MouseButton::Right);
    InputFeed::ReleaseAll();
    // A press and its release take more than one frame to pass, so three are stepped before
    // everything must be up.
    Step(3);
    EXPECT_FALSE(Keyboard::IsHeld(KeyCode::W) || Pointer::IsHeld() || Pointer::IsHeld(MouseButton::Right));
    EXPECT_TRUE(Pointer::Touches().empty());
}

TEST_F(InputTest, APushedStickRepeatsAfterADelay) {
    InputFeed::GamepadStick({1, 0});
    // The stick stays pushed from one call to the next, so the second count goes on from the
    // first. The push itself counts once, and the delay outlasts the first 20 frames.
    const auto repeatsWithin = [](int frames) {
        int count = 0;
        while (frames-- > 0) {
            Step();
            count += Gamepad::Repeats("SelectRight");
        }
        return count;
    };
    EXPECT_EQ(repeatsWithin(20), 1);
    EXPECT_GE(repeatsWithin(30), 3);
    EXPECT_FALSE(Gamepad::IsHeld("TunnelsMode") || Gamepad::IsHeld(""));
}

}  // namespace
}  // namespace Branwick
