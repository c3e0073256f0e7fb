#include "localisation/Locale.h"
#include "platform/core/Screen.h"
#include "platform/io/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "scene/canvas/GameCanvasVC.h"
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
    StepSeconds(2.9f);
    EXPECT_NEAR(CentreOf(*popups[0]).y, 322.5f, 1);
    EXPECT_NEAR(CentreOf(*popups[1]).y, 277.5f, 1);
    StepSeconds(0.2f);
    EXPECT_FALSE(Sees("FundsChange"));
}

}
}
