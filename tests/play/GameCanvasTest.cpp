#include "localisation/Locale.h"
#include "platform/core/Screen.h"
#include "platform/io/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/canvas/GivesWay.h"
#include "scene/level/Game.h"
#include "scene/money/MoneyUtils.h"
#include "scene/settings/SettingsState.h"
#include "support/Player.h"
#include "support/app/RunningLevelTest.h"

namespace Branwick {
namespace {

using namespace Player;
using GameCanvasTest = RunningLevelTest;

TEST_F(GameCanvasTest, ItsScaleFollowsTheScreenAndTheSettingWithinLimits) {
    Play("");
    const Canvas& canvas = Game::GameCanvasVC().Object().Get<Canvas>();
    Screen::Resize(1920, 1440);
    Step();
    EXPECT_EQ(canvas.PixelsPerUnit(), 2);
    for (const auto& [setting, expected] : {std::pair(1.25f, 2.5f), {2, 3}, {0.3f, 1}}) {
        Preferences::SetFloat("Options:InterfaceScale", setting);
        SettingsState::OnSettingsChange.Raise();
        EXPECT_EQ(canvas.PixelsPerUnit(), expected);
    }

    // A window narrower than the screens are laid out for scales them by its width.
    Preferences::SetFloat("Options:InterfaceScale", 1);
    Screen::Resize(960, 1440);
    Step();
    EXPECT_EQ(canvas.PixelsPerUnit(), 1);
}

TEST_F(GameCanvasTest, SumsFloatAwayWhilePausedAndShareASound) {
    Play("");
    Send(ChangeGameStatusAction{.IsPaused = true});
    StepSeconds(0.5f);
    const Vec3 point{400, 300, 0};
    MoneyUtils::ChangeFunds(50, point, true, true);
    MoneyUtils::ChangeFunds(-50, point, true, true);
    MoneyUtils::NotEnoughMoney(point, true);
    MoneyUtils::NotEnoughMoney(point, true);
    EXPECT_EQ(TimesPlayed("MoneyAdd"), 1);
    EXPECT_EQ(TimesPlayed("MoneyReduce"), 0);
    EXPECT_EQ(TimesPlayed("MoneyNotEnough"), 2);

    const auto popups = FindWidgets("FundsChange");
    ASSERT_EQ(popups.size(), 4u);
    EXPECT_EQ(popups[0]->FindInChildren<Label>()->Text(), "+￥50");
    EXPECT_EQ(popups[2]->FindInChildren<Label>()->Text(), Locale::NotEnoughFunds());
    EXPECT_NEAR(CentreOf(*popups[0]).y, 300, 0.1f);
    // Those raised at one point used to be printed over one another; each moves clear of the ways of the others.
    const float charged = CentreOf(*popups[1]).y;
    EXPECT_LT(charged, 300);
    const auto expectApart = [&] {
        for (std::size_t one = 0; one < popups.size(); ++one)
            for (std::size_t other = one + 1; other < popups.size(); ++other)
                EXPECT_FALSE(GivesWay::FootprintOf(*popups[one])->Overlaps(*GivesWay::FootprintOf(*popups[other])))
                    << one << " and " << other;
    };
    expectApart();
    StepSeconds(2.9f);
    EXPECT_NEAR(CentreOf(*popups[0]).y, 322.5f, 1);
    EXPECT_NEAR(CentreOf(*popups[1]).y, charged - 22.5f, 1);
    expectApart();
    StepSeconds(0.2f);
    EXPECT_FALSE(Sees("FundsChange"));
}

// A message has to be read wherever it is raised: on its own card, whole on the screen and clear of the bar at the top,
// also from a point at the screen's edge or under the bar.
TEST_F(GameCanvasTest, AMessageStandsWholeOnTheScreenBelowTheBar) {
    Play("");
    const float bar = GameCanvasVC::HudHeight * Game::GameCanvasVC().Object().Get<Canvas>().PixelsPerUnit();
    for (const Vec3& point : {Vec3{640, 360, 0}, Vec3{2, 715, 0}, Vec3{1278, 3, 0}}) {
        MoneyUtils::NoFreeLocomotives(point, true);
        const auto popups = FindWidgets("FundsChange");
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_TRUE(Sees("FundsChange/Message"));
        EXPECT_FALSE(Sees("FundsChange/Sum")) << "a message shows as a bare sum";
        for (const float progress : {0.f, 1.f}) {
            StepSeconds(progress * 2.9f);
            const Rect card = popups[0]->Get<Widget>().ScreenRect();
            EXPECT_GE(card.Min.x, 0);
            EXPECT_GE(card.Min.y, 0);
            EXPECT_LE(card.Max.x, Screen::Size().x);
            EXPECT_LE(card.Max.y, Screen::Size().y - bar);
        }
        if (point.x == 640) {
            EXPECT_NEAR(CentreOf(*popups[0]).x, 640, 1);
        }
        StepSeconds(0.2f);
        ASSERT_FALSE(Sees("FundsChange"));
    }
    // A sum shown by the same pooled popup afterwards is bare text again, and a message after it a card again.
    MoneyUtils::ChangeFunds(50, {640, 360, 0}, true, true);
    EXPECT_TRUE(Sees("FundsChange/Sum"));
    EXPECT_FALSE(Sees("FundsChange/Message"));
    StepSeconds(3.1f);
    MoneyUtils::NoFreeLocomotives({640, 360, 0}, true);
    StepSeconds(0.5f);
    EXPECT_TRUE(Sees("FundsChange/Message"));
    EXPECT_FALSE(Sees("FundsChange/Sum"));
}

}
}
