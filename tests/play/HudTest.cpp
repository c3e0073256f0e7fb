// The HUD, its menu, the colour-train bar and the tooltip panel.
#include "game_state/actions/ChangeFundsAction.h"
#include "game_state/model/BWModel.h"
#include "interface/hud/InterfaceVC.h"
#include "interface/tooltips/Tooltip.h"
#include "interface/tooltips/TooltipVC.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Graphics.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/LevelLoader.h"
#include "scene/persistence/PersistentData.h"
#include "scene/rails/RailsObject.h"
#include "scene/rails/RailsPair.h"
#include "scene/rails/RailsReplica.h"
#include "scene/rails/TerrainAlignedMesh.h"
#include "scene/settings/Hotkey.h"
#include "scene/settings/SettingsState.h"
#include "scene/templates/GamePrefabs.h"
#include "support/Player.h"
#include "support/app/RunningLevelTest.h"

namespace Branwick {
namespace {

using Player::Click, Player::Sees, Player::Tap, Player::TextOf;
using enum InterfaceVC::InterfaceMode;

class HudTest : public RunningLevelTest {
protected:
    static constexpr auto Line = "place station 20,22 face:E as:home stock:2\ntrack home 28,23";

    static bool IsPaused() { return Game::Model().GeneralModel.IsPaused.V(); }
    static std::string SpeedFace() { return Player::GetWidget("Speed/Icon").Get<Image>().Picture.Icon; }
    static Rect RectOf(std::string_view path) { return Player::GetWidget(path).Get<Widget>().ScreenRect(); }
};

TEST_F(HudTest, TheSpeedButtonCyclesAndFollowsEverySourceWithoutLiftingThePause) {
    Play("");
    for (const int speed : {2, 4, 1, 2}) {
        Click("Speed");
        EXPECT_EQ(Clock::TimeScale(), speed);
        EXPECT_EQ(SpeedFace(), fmt::format("ui/Speed{}", speed));
    }
    Send(ChangeGameStatusAction{.Speed = 4.f});
    Step(2);
    EXPECT_EQ(SpeedFace(), "ui/Speed4");

    Click("Pause");
    Tap(KeyCode::Z);
    Step();
    EXPECT_EQ(Clock::TimeScale(), 0);
    SaveScreenshot("hud_paused");
    Tap(KeyCode::Space);
    Step();
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(HudTest, TheSpeedKeysWorkWhileTheHudIsHidden) {
    Play("");
    InputFeed::KeyDown(KeyCode::LeftAlt);
    Step();
    EXPECT_FALSE(Sees("Modes") || Sees("BuyEngine"));
    InputFeed::KeyUp(KeyCode::LeftAlt);
    Step();
    EXPECT_TRUE(Sees("Modes") && Sees("BuyEngine"));

    Click("HideInterface");
    EXPECT_FALSE(Sees("Speed"));
    Tap(KeyCode::C);
    EXPECT_EQ(Game::Model().GeneralModel.Speed.V(), 4);
}

TEST_F(HudTest, DeadlinesRunOutAndChallengesAreMarkedWithASound) {
    Play(fmt::format("stars 2 8 75\nchallenge DoNotPause\nchallenge BuildXBridges 2\ntunnel none\n{}", Line));
    EXPECT_EQ(TextOf("Deadline1/Time"), "1:15");
    EXPECT_TRUE(Sees("Modes/Bridge"));
    EXPECT_FALSE(Sees("Modes/Tunnel") || Sees("ColourTrains/Bar"));

    RunUntil(2.9f);
    EXPECT_FALSE(Sees("Deadline3/Failed"));
    RunUntil(4.05f);
    EXPECT_EQ(TextOf("Clock"), "0:04");
    EXPECT_TRUE(Sees("Deadline3/Failed"));
    EXPECT_FALSE(Sees("Deadline2/Failed"));

    Click("MenuButton");
    Click("GameMenu/Continue");
    EXPECT_FALSE(Sees("ChallengeA/Failed")) << "the menu's pause does not count";
    EXPECT_EQ(TimesPlayed("ChallengePass") + TimesPlayed("ChallengeFail"), 0);
    Click("Pause");
    EXPECT_TRUE(Sees("ChallengeA/Failed"));
    EXPECT_FALSE(Sees("ChallengeB/Failed") || Sees("ChallengeB/Completed"));
    EXPECT_EQ(TimesPlayed("ChallengeFail"), 1);
}

TEST_F(HudTest, AChallengeBarStopsFullWhenItsTargetIsPassedAndItsIconIsDark) {
    Play("challenge BuildAtLeastXRailTiles 3\nchallenge DoNotBuildMoreThanXRailTiles 10\n" + std::string(Line));
    const auto bar = [](std::string_view slot) {
        return Player::GetWidget(fmt::format("{}/Progress/Fill", slot)).Get<Panel>().FillAmount;
    };
    const auto figures = [](std::string_view slot) { return Player::GetWidget(slot).Get<Tooltip>().Params(); };
    EXPECT_EQ(bar("ChallengeA"), 0);
    EXPECT_EQ(Player::GetWidget("ChallengeA/Icon").Get<Image>().Tint,
              Game::Prefabs().UI.ChallengeIconsDark[static_cast<int>(ChallengeType::BuildAtLeastXRailTiles)].Tint);

    Click("Modes/Rails");
    StepSeconds(1.1f);
    std::vector<Vec2> stroke;
    for (int x = 28; x <= 34; ++x)
        stroke.push_back(ScreenPointOf({x, 23}));
    Player::Drag(stroke);
    Click("AcceptTrack");
    Step(2);
    // Six tiles against a target of three; a limit counts down what is left, and shows what is used.
    EXPECT_EQ(bar("ChallengeA"), 1);
    EXPECT_EQ(figures("ChallengeA"), (TextArguments{3, 6}));
    EXPECT_FLOAT_EQ(bar("ChallengeB"), 0.4f);
    EXPECT_EQ(figures("ChallengeB"), (TextArguments{10, 6}));
    EXPECT_TRUE(Sees("ChallengeA/Completed"));
}

TEST_F(HudTest, TrackLaidWhileTheGameIsPausedIsThereAtOnce) {
    // The laying runs on the game's clock, which a pause stops: track that waited for it would stay unseen.
    PersistentData::SetInt("Options:PauseOnBuild", 1);
    Play(Line);
    Click("Modes/Rails");
    ASSERT_TRUE(IsPaused());
    StepSeconds(1.1f);
    Player::Drag({ScreenPointOf({28, 23}), ScreenPointOf({29, 23}), ScreenPointOf({30, 23}), ScreenPointOf({31, 23})});
    Click("AcceptTrack");
    Step(2);
    for (int x = 29; x <= 31; ++x) {
        const auto& pair = RailsReplica::Instance()->RailsPairs()[IndexOf({x, 23})];
        ASSERT_TRUE(pair && !pair->Pieces().empty()) << x;
        for (const auto& piece : pair->Pieces())
            EXPECT_EQ(piece->Object().Get<TerrainAlignedMesh>().AnimationTime, -1) << x;
    }
}

TEST_F(HudTest, BuildModesPauseWhenAskedToAndRestoreWhatWasBefore) {
    PersistentData::SetInt("Options:PauseOnBuild", 1);
    Play("");
    for (const bool pausedBefore : {false, true}) {
        Click("Modes/Rails");
        Click("Modes/Bridge");
        EXPECT_EQ(InterfaceVC::Mode(), Bridges);
        EXPECT_TRUE(IsPaused());
        Click("Modes/Junctions");
        EXPECT_EQ(IsPaused(), pausedBefore);
        Click("Pause");
    }
    for (const auto mode : {Destroying, Idle}) {
        Tap(KeyCode::E);
        EXPECT_EQ(InterfaceVC::Mode(), mode) << "a mode's key also leaves it";
    }
}

TEST_F(HudTest, AnUnusedBuildModeEndsOnlyOnceTheOptionIsSetInThisLevel) {
    PersistentData::SetInt("Options:ReturnToSwitchMode", 1);
    Play("");
    Click("Modes/Rails");
    StepSeconds(6);
    EXPECT_EQ(InterfaceVC::Mode(), Rails);

    Click("Modes/Destroy");
    PersistentData::SetInt("Options:ReturnToSwitchMode", 1);
    SettingsState::OnSettingsChange.Raise();
    StepSeconds(4.5f);
    EXPECT_EQ(InterfaceVC::Mode(), Destroying);
    StepSeconds(1);
    EXPECT_EQ(InterfaceVC::Mode(), Idle);
}

TEST_F(HudTest, APendingStrokeHoldsTheModeAndEscapeCancelsItBeforeOpeningTheMenu) {
    Play(Line);
    Click("Modes/Rails");
    StepSeconds(1.1f);
    Player::Drag({ScreenPointOf({28, 23}), ScreenPointOf({29, 23}), ScreenPointOf({30, 23}), ScreenPointOf({31, 23})});
    Click("Modes/Destroy");
    EXPECT_EQ(InterfaceVC::Mode(), Rails);

    Tap(KeyCode::Escape);
    Step(10);
    EXPECT_FALSE(Sees("GameMenu") || Sees("AcceptTrack"));
    Click("Modes/Destroy");
    EXPECT_EQ(InterfaceVC::Mode(), Destroying);
}

TEST_F(HudTest, TheMenuKeepsThePauseItFoundThroughAVisitToTheSettings) {
    Play("");
    for (const bool pausedBefore : {false, true}) {
        Tap(KeyCode::Escape);
        Click("GameMenu/Settings");
        Click("Settings/Close");
        Tap(KeyCode::R);
        EXPECT_TRUE(Sees("GameMenu") && IsPaused());
        EXPECT_EQ(InterfaceVC::Mode(), Idle);

        Tap(KeyCode::Escape);
        Step(3);
        EXPECT_FALSE(Sees("GameMenu"));
        EXPECT_EQ(IsPaused(), pausedBefore);
        Click("Pause");
    }
}

TEST_F(HudTest, APausedLevelAndItsMenuDrawNoFramesWhileARunningClockDoes) {
    Play(Line);
    const auto framesDrawn = [](int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Runtime::StepFrame(FrameStep, true);
            drawn += !Graphics::Statistics().Unchanged;
        }
        return drawn;
    };
    EnableDrawing();
    framesDrawn(30);
    EXPECT_GT(framesDrawn(120), 0) << "the deadlines' bars shrink as the clock runs";

    // The button changes its face and the picture is smoothed in the first frames after.
    Click("Pause");
    framesDrawn(30);
    EXPECT_EQ(framesDrawn(120), 0) << "paused";
    Click("MenuButton");
    framesDrawn(60);
    EXPECT_EQ(framesDrawn(120), 0) << "under the menu";
}

TEST_F(HudTest, TheMenuLeavesAPlayTestButNeverReloadsALevelBeingEdited) {
    StartLevel({.IsEditor = true, .IsPreview = true, .SavedLevel = SampleLevel()});
    Click("MenuButton");
    FinishLoading();
    ASSERT_TRUE(LevelLoader::IsEditing());

    Send(ChangeFundsAction{123});
    const int edited = Game::Model().GeneralModel.Money();
    // The button is hidden here; only a gamepad gets this far.
    Game::GameCanvasVC().InterfaceVC->OnMenuClick();
    FinishLoading();
    EXPECT_EQ(Game::Model().GeneralModel.Money(), edited);
    EXPECT_FALSE(Sees("GameMenu"));
}

TEST_F(HudTest, AColourTrainIsCalledEarlyOnlyWhileAStationIsFree) {
    Play(
        "colours 5 0,500\nplace colour_station_a 18,22 face:E as:a\n"
        "place colour_station_b 34,28 face:W as:b\ntrack a b");
    EXPECT_EQ(TextOf("ColourTrains/Value"), "1/5");
    Click("Schedule");
    EXPECT_EQ(TextOf("ColourTrains/Value"), "2/5");

    const int refusals = TimesPlayed("MoneyNotEnough");
    Tap(KeyCode::N);
    Step();
    EXPECT_EQ(TextOf("ColourTrains/Value"), "2/5");
    EXPECT_EQ(TimesPlayed("MoneyNotEnough"), refusals + 1);
}

TEST_F(HudTest, TheTooltipPanelWaitsASecondKeepsOnTheScreenAndGoesWithAClick) {
    Play("");
    Player::MoveTo(Player::CentreOf(Player::GetWidget("Modes/Junctions")));
    StepSeconds(1.5f);
    EXPECT_FALSE(Sees("Tooltip")) << "elements do not open it";

    TooltipVC& tooltip = *Game::GameCanvasVC().TooltipVC;
    const Widget& panel = tooltip.Object().Get<Widget>();
    for (const char* corner : {"Modes/Junctions", "MenuButton", "Pace/Pause"}) {
        SceneObject& button = Player::GetWidget(corner);
        tooltip.Show(button.Get<Widget>(), button.Get<Tooltip>().Key(), {}, button.Find<Hotkey>(), false);
        StepSeconds(0.9f);
        EXPECT_EQ(panel.Opacity, 0);
        StepSeconds(0.2f);
        EXPECT_EQ(panel.Opacity, 1);
        const Rect screen{{}, Screen::Size()};
        EXPECT_TRUE(screen.Contains(panel.ScreenRect().Min) && screen.Contains(panel.ScreenRect().Max)) << corner;
    }
    EXPECT_EQ(TextOf("Tooltip/Hotkey"), "Space");
    tooltip.Hide(&Player::GetWidget("MenuButton").Get<Widget>(), false);
    EXPECT_TRUE(Sees("Tooltip"));
    Player::ClickAt(Screen::Size() / 2.f);
    EXPECT_FALSE(Sees("Tooltip"));
}

TEST_F(HudTest, TheFullestHudFitsEveryScreenInEverySize) {
    Play(
        "funds 9999999\nengines 5 6\nepochs 1 6\ncolours 30 0,500\n"
        "place colour_station_a 18,22\nplace colour_station_b 34,28");
    for (const int size : {0, 1, 2}) {
        SettingsState::ScreenSizeType = size;
        SettingsState::OnSettingsChange.Raise();
        for (const auto& [width, height] : {std::pair(1280, 720), {1920, 1080}, {1600, 720}, {1024, 768}}) {
            SCOPED_TRACE(fmt::format("size {} at {}x{}", size, width, height));
            Screen::Resize(width, height);
            Step(3);
            EXPECT_EQ(Player::CutLabels(), std::vector<std::string>{});
            std::vector<std::pair<const char*, Rect>> placed;
            for (const char* name : {"Purse", "Goals", "Pace", "Modes", "ColourTrains", "Depot", "HideInterface"}) {
                const Rect own = RectOf(name);
                EXPECT_GE(own.Min.y, 0) << name;
                for (const auto& [other, rect] : placed)
                    EXPECT_FALSE(glm::all(glm::lessThan(own.Min, rect.Max) && glm::lessThan(rect.Min, own.Max)))
                        << name << " covers " << other;
                placed.emplace_back(name, own);
            }
            if (size == 2 && height < 1080)
                SaveScreenshot(fmt::format("hud_largest_{}", width));
        }
    }
}

}
}
