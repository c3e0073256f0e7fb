/*
 * Covers the settings layer: command line flags, key bindings and the hotkeys built on them,
 * widget scaling and tutorial restrictions. Much of this state is static, so the order of calls
 * within a test matters: a binding is cached on its first use, and a changed screen size reaches
 * widgets when the settings event is raised.
 */
#include "platform/input/InputFeed.h"
#include "platform/ui/Layout.h"
#include "scene/persistence/PersistentData.h"
#include "scene/settings/Flag.h"
#include "scene/settings/Hotkey.h"
#include "scene/settings/InputManager.h"
#include "scene/settings/ScreenSizeTypeChanger.h"
#include "scene/settings/SettingsState.h"
#include "scene/settings/TutorialRestrictions.h"
#include "support/Player.h"
#include "support/RuntimeTest.h"

namespace Branwick {
namespace {

using SettingsTest = RuntimeTest;

TEST_F(SettingsTest, FlagsTakeTheNextArgumentUnlessItIsAFlag) {
    const char* const arguments[] = {"game", "-r", "first", "stray", "-r",     "my levels", "-bare",
                                     "-n",   "-5", "-word", "x",     "-level", "3"};
    Flag::Parse(arguments);

    // The second -r wins over the first. A flag followed by another flag holds an empty string,
    // not the fallback; so -n is empty, -5 becomes a flag of its own, and reading n as a number
    // falls back to 9.
    EXPECT_EQ(Flag::GetFlag("r", ""), "my levels");
    EXPECT_EQ(Flag::GetFlag("bare", "fallback"), "");
    EXPECT_EQ(Flag::GetIntFlag("n", 9), 9);
    EXPECT_EQ(Flag::GetIntFlag("word", 9), 9);
    EXPECT_EQ(Flag::GetIntFlag("level", 9), 3);
    EXPECT_TRUE(Flag::HasFlag("5") && !Flag::HasFlag("stray"));
}

TEST_F(SettingsTest, ABindingIsCachedUntilTheCachesAreCleared) {
    // The key is never released, so a later change in the answer can come only from the binding.
    InputFeed::KeyDown(KeyCode::Alpha2);
    Step();
    EXPECT_TRUE(InputManager::GetKeyDown("Rails", "R", "Alpha2"));

    // This is the alternative binding, the one the last argument true selects below. Its
    // lower-case "k" is still read as KeyCode::K.
    PersistentData::SetString("HotkeyA:Rails", "k");
    EXPECT_TRUE(InputManager::GetKey("Rails", KeyCode::R, KeyCode::Alpha2));
    InputManager::ClearCaches();
    EXPECT_FALSE(InputManager::GetKey("Rails", KeyCode::R, KeyCode::Alpha2));
    EXPECT_EQ(InputManager::GetKeyCode("Rails", "Alpha2", true), KeyCode::K);
}

TEST_F(SettingsTest, AnUnknownKeyNameGivesNoKeyByNameAndTheDefaultByCode) {
    PersistentData::SetString("Hotkey:Rails", "Foo");
    EXPECT_EQ(InputManager::GetKeyCode("Rails", "R", false), KeyCode::None);
    EXPECT_EQ(InputManager::GetKeyCode("Rails", KeyCode::R, false), KeyCode::R);
}

TEST_F(SettingsTest, AHotkeyWorksItsControlUnlessSuspended) {
    const Layout canvas = Layout::NewCanvas("Canvas");
    int clicks = 0;
    canvas.TextButton("Rails", "").OnClick(canvas.Object(), [&] { ++clicks; }).Attach<Hotkey>("Rails", "R", "Alpha2");
    const Layout pause = canvas.CheckBox("Pause", "");
    pause.Attach<Hotkey>("Pause", "Space");

    // The first round gives two clicks, one for each key of Rails, and switches Pause on. Were the
    // suspended round to work, the clicks would reach 4 and Pause would be off again.
    for (const bool suspend : {false, true}) {
        Hotkey::SetSuspend(suspend);
        for (const KeyCode key : {KeyCode::R, KeyCode::Alpha2, KeyCode::Space})
            Player::Tap(key);
        EXPECT_EQ(clicks, 2);
        EXPECT_TRUE(pause.Get<Toggle>().IsOn());
    }
}

TEST_F(SettingsTest, WidgetsFollowTheScreenSizeFromWhereTheyFirstStood) {
    const Layout widget = Layout::NewCanvas("Canvas").Add("Widget").At(Anchor::Left, {10, 5});
    widget.Attach<ScreenSizeTypeChanger>(0.7f, ScreenSizeTypeChanger::WorkMode::AlsoFixPos, Vec2(100, 0));

    // Each size is worked out from the starting scale and place, not from the previous size. Type
    // 2 enlarges by 1.3: 0.7 * 1.3 = 0.91, and x moves by 0.3 of the offset, 10 + 30 = 40. Type 5
    // brings back the start.
    for (const auto& [type, scale, x] : {std::tuple{2, 0.91f, 40.f}, {1, 0.805f, 25.f}, {5, 0.7f, 10.f}}) {
        SettingsState::ScreenSizeType = type;
        SettingsState::OnSettingsChange.Raise();
        EXPECT_NEAR(widget.Object().LocalScale().y, scale, 1e-4f);
        EXPECT_NEAR(glm::distance(widget->Position, Vec2(x, 5)), 0, 1e-3f);
    }
}

TEST_F(SettingsTest, ARestrictingStepConfinesClicksToItsCells) {
    TutorialRestrictions tutorial;
    EXPECT_FALSE(tutorial.DropsWorldClick({1, 1}, false));

    TutorialRestrictions::Restrictes = Restrictes::CantBuildRails | Restrictes::CantSendTrain;
    TutorialRestrictions::AvailableCells = {{2, 2}};
    EXPECT_TRUE(tutorial.DropsWorldClick({1, 1}, false));
    // A listed cell lets the click through, and so does a true second argument, whatever the cell.
    EXPECT_FALSE(tutorial.DropsWorldClick({2, 2}, false) || tutorial.DropsWorldClick({1, 1}, true));
    EXPECT_TRUE(TutorialRestrictions::AllowsDestroying({2, 2}) && !TutorialRestrictions::AllowsDestroying({1, 1}));

    // The static restrictions stay set; completing the step alone must lift them.
    tutorial.IsCompleted = true;
    EXPECT_FALSE(tutorial.DropsWorldClick({1, 1}, false));
}

}
}
