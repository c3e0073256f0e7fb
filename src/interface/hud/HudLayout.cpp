/*
 * Builds the HUD and the in-game menu in code, and hands the parts that change later to
 * InterfaceVC through its Ui struct. AddHud attaches InterfaceVC first, because the Build
 * functions subscribe its handlers and fill in its handles. Groups at the screen edges go through
 * Corner, so they follow the screen size setting. The canvas gets the finished InterfaceVC, the
 * shared tooltip panel and the list of tooltips that the gamepad's level info shows together.
 */
#include "interface/gamepad/GamepadMenuButtonView.h"
#include "interface/hud/ColorTrainsBarVC.h"
#include "interface/hud/Hud.h"
#include "interface/hud/InterfaceVC.h"
#include "interface/tooltips/Tooltip.h"
#include "interface/tooltips/TooltipVC.h"
#include "localisation/Locale.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/settings/Hotkey.h"
#include "scene/settings/ScreenSizeTypeChanger.h"

namespace Branwick::inline UI {
namespace {

using InterfaceMode = InterfaceVC::InterfaceMode;

constexpr float ModeButtonSize = 56;
// Fixed, so that changing digits do not shift the goals beside the clock.
constexpr float ClockWidth = 64;
constexpr float DeadlineWidth = 46;
constexpr float StarSize = 13;
constexpr float SlotSize = 42;
constexpr float MarkSize = 20;
constexpr float MenuWidth = 340;
constexpr float ColourBarWidth = 110;
/// Roughly.
constexpr float PurseWidth = 220, ModesWidth = 350;

/// From left to right.
constexpr struct {
    InterfaceMode Mode;
    // Hotkey also serves as the name of the button's object.
    const char *Hotkey, *Key, *OtherKey, *Icon, *Tooltip;
} ModeButtons[] = {
    {InterfaceMode::Idle, "Junctions", "Q", "Alpha1", "ui/Junction", "TooltipControlButton"},
    {InterfaceMode::Rails, "Rails", "R", "Alpha2", "ui/Rails", "TooltipBuildButton"},
    {InterfaceMode::Bridges, "Bridge", "B", "Alpha3", "ui/Bridge", "TooltipBuildBridgeButton"},
    {InterfaceMode::Tunnels, "Tunnel", "T", "Alpha4", "ui/Tunnel", "TooltipBuildTunnelButton"},
    {InterfaceMode::Destroying, "Destroy", "E", "Alpha5", "ui/Demolish", "TooltipDestroyButton"},
};

// In the order of InterfaceVC::Speeds, since BuildSpeedKeys reads both with one index.
constexpr std::pair<const char*, const char*> SpeedKeys[] = {{"Z", "Alpha7"}, {"X", "Alpha8"}, {"C", "Alpha9"}};

/// A group of controls at an edge, which grows with the screen size setting. One in the middle also gives way to its
/// growing left neighbour, by that width times the growth.
Layout Corner(const Layout& panel, const char* name, const Vec2& anchor, float givesWay = 0) {
    const Layout corner = panel.Row(name).Dock(anchor);
    // With PurseWidth of 220 and a growth of one half, the group in the middle shifts by 110.
    corner.Attach<ScreenSizeTypeChanger>(1.f, ScreenSizeTypeChanger::WorkMode::AlsoFixPos, Vec2(givesWay, 0));
    return corner;
}

Layout Mark(const Layout& parent, const char* name, Sprite icon, const Color& color) {
    const Layout mark = parent.Box(name, color, Theme::Round).Size(MarkSize, MarkSize).Hidden();
    mark.Icon("Icon", std::move(icon), MarkSize * 0.7f).Tint(Theme::OnAccent);
    return mark;
}

void BuildModes(const Layout& panel, InterfaceVC& hud) {
    const Layout bar =
        Corner(panel, "Modes", Anchor::BottomLeft).AsCard().AsRow().Pad(Theme::TightGap * 1.5f).Gap(Theme::TightGap);
    for (const auto& [mode, hotkey, key, otherKey, icon, tooltip] : ModeButtons) {
        // The mode is copied into the handler, so each button keeps its own after the loop.
        const Layout button = bar.IconButton(hotkey, icon, ButtonKind::Flat, ModeButtonSize)
                                  .OnClick(hud, std::bind_front(InterfaceVC::OnModeToggle, mode));
        button.Attach<Hotkey>(hotkey, key, otherKey);
        button.Attach<Tooltip>(tooltip);
        // Filed by the value of the mode, not by the place in the row, so the row can be reordered
        // without breaking lookups such as the gamepad's.
        hud.Ui.ModeButtons[static_cast<int>(mode)] = button;
    }
}

void BuildMoney(const Layout& panel, InterfaceVC& hud) {
    const Layout corner = Corner(panel, "Purse", Anchor::TopLeft);
    const Layout menu =
        corner.IconButton("MenuButton", "ui/Menu", ButtonKind::Raised).OnClick(hud, [&hud] { hud.OnMenuClick(); });
    menu.Attach<Hotkey>("Menu", "Escape", "Escape");
    menu.Attach<Tooltip>("TooltipMenuButton");

    const Layout money = corner.Pill("Money").Height(Theme::Target).Radius(Theme::ControlRadius);
    money.Picture("Coin", "brand/Coin");
    hud.Ui.FundsText = money.Heading("Amount").OneLine();
}

void BuildPace(const Layout& panel, InterfaceVC& hud) {
    const Layout corner = Corner(panel, "Pace", Anchor::TopRight);
    const Layout pause = corner.Box("Pause", Theme::Card, Theme::ControlRadius).Size(Theme::Target, Theme::Target);
    const Layout icon = pause.Icon("Icon", {});
    Toggle& toggle = pause.Attach<Toggle>();
    toggle.Face = pause;
    // The look is called long after this function has returned, so the layouts are captured by
    // copy.
    toggle.SetLook([=](bool paused) {
        icon.Get<Image>().Picture = paused ? "ui/Play" : "ui/Pause";
        SetButtonKind(pause.Object(), paused ? ButtonKind::Primary : ButtonKind::Raised);
    });
    toggle.Changed.Subscribe(hud, InterfaceVC::OnPauseToggle);
    pause.Attach<Hotkey>("Pause", "Space", "Alpha0");
    pause.Attach<Tooltip>("TooltipPauseButton");
    hud.Ui.PauseToggle = toggle;

    constexpr auto& Speeds = InterfaceVC::Speeds;
    for (size_t i = 0; i < Speeds.size(); ++i) {
        const Layout face = corner.IconButton("Speed", fmt::format("ui/Speed{}", Speeds[i]), ButtonKind::Raised);
        // A face shows its own speed, but clicking it sets the following one. The remainder brings
        // the last speed back round to the first.
        face.OnClick(hud, std::bind_front(InterfaceVC::SetSpeed, Speeds[(i + 1) % Speeds.size()]));
        face.Attach<Tooltip>(fmt::format("TooltipSpeedX{}", Speeds[i]));
        hud.Ui.SpeedFaces[i] = face;
    }
}

/// A speed's face is hidden most of the time, so its key has a button of its own that nobody sees.
void BuildSpeedKeys(const Layout& parent, InterfaceVC& hud) {
    constexpr auto& Speeds = InterfaceVC::Speeds;
    for (size_t i = 0; i < Speeds.size(); ++i) {
        const Layout key = parent.Add(fmt::format("SpeedKey{}", Speeds[i]));
        // Unlike a face, a key sets the very speed it is named after, whatever the current one is.
        key.Attach<Button>().Clicked.Subscribe(hud, std::bind_front(InterfaceVC::SetSpeed, Speeds[i]));
        key.Attach<Hotkey>(fmt::format("SpeedX{}", Speeds[i]), SpeedKeys[i].first, SpeedKeys[i].second);
    }
}

InterfaceVC::Deadline BuildDeadline(const Layout& goals, int stars) {
    const Layout column = goals.Column(fmt::format("Deadline{}", stars)).Width(DeadlineWidth).Gap(1);
    const Layout row = column.Row("Stars").Gap(0).Along(Align::Center);
    for (int star = 0; star < stars; ++star)
        row.Icon("Star", "ui/Star", StarSize).Tint(Theme::Gold);
    const Layout time = column.Note("Time").Tint(Theme::Ink).Centered().OneLine();
    const Layout bar = column.Bar("Bar", Theme::Gold);
    // The height goes on the child found by its name, while the handle kept for Deadline is the
    // one that Bar returned.
    column["Bar"].Height(Theme::TightGap);

    // Covers the whole column at 0.7 opacity, so the missed time still shows through under the
    // cross.
    const Layout failed = column.Box("Failed", Theme::Card.WithAlpha(0.7f)).Fill().Hidden();
    failed.Icon("Icon", "ui/Close", MarkSize).Tint(Theme::Bad);
    // Filled by position, so this order has to match the members of Deadline.
    return {time, bar, failed, column.Attach<Tooltip>("TooltipTimeLimit")};
}

InterfaceVC::ChallengeSlot BuildChallenge(const Layout& goals, const char* name) {
    // The slot has to catch the pointer for the words to appear on hovering. The words themselves
    // ignore it, so they do not get in the way of what they cover.
    const Layout slot = goals.Add(name).Size(SlotSize, SlotSize).CatchPointer();
    const Layout words =
        slot.Pill("Words").At(Anchor::Bottom, {0, -Theme::Gap}).Pivot(Anchor::Top).IgnorePointer().Hidden();
    auto& pointer = slot.Attach<PointerRelay>();
    // The layout is captured by copy, as the handler outlives this function.
    pointer.Entered.Subscribe(pointer, [words](PointerEvent&) { words.Object().SetActive(true); });
    pointer.Exited.Subscribe(pointer, [words](PointerEvent&) { words.Hidden(); });

    const Layout ring = slot.Ring("Progress", SlotSize).Outline(3);
    slot["Progress"].Outline(3);
    // Braces evaluate from left to right, so the icon is added before the two marks that sit on
    // its corner. Both marks share that corner and start hidden.
    return {.Icon = slot.Icon("Icon", {}, SlotSize * 0.58f),
            .Progress = ring,
            .IconFailed = Mark(slot, "Failed", "ui/Close", Theme::Bad).Dock(Anchor::BottomRight, -3),
            .Completed = Mark(slot, "Completed", "ui/Check", Theme::Good).Dock(Anchor::BottomRight, -3),
            .Text = words.Text("Text").Attach<Localized>(),
            .Tooltip = slot.Attach<Tooltip>()};
}

void BuildGoals(const Layout& panel, InterfaceVC& hud, GameCanvasVC& canvas) {
    const Layout goals = Corner(panel, "Goals", Anchor::Top, PurseWidth)
                             .AsPill()
                             .Radius(Theme::ControlRadius)
                             .Gap(Theme::Gap)
                             .Height(Theme::Target);
    hud.Ui.TimeLabel = goals.Heading("Clock").OneLine().Centered().Width(ClockWidth);
    // Built from three stars down to one, yet stored by stars - 1, so Deadlines[0] is the one-star
    // limit. Their tooltips join the list in the order in which the columns are built.
    for (int stars = 3; stars >= 1; --stars)
        canvas.LevelInfoTooltips.push_back((hud.Ui.Deadlines[stars - 1] = BuildDeadline(goals, stars)).Tooltip);
    hud.Ui.Challenges = {BuildChallenge(goals, "ChallengeA"), BuildChallenge(goals, "ChallengeB")};
    for (const auto& slot : hud.Ui.Challenges)
        canvas.LevelInfoTooltips.push_back(slot.Tooltip);
}

void BuildColourBar(const Layout& panel) {
    const Layout holder = Corner(panel, "ColourTrains", Anchor::Bottom, ModesWidth);
    // The view sits on the holder, not on the bar, because it switches the bar off when the limit
    // is 0 and has to stay active to bring it back.
    auto& view = holder.Attach<ColorTrainsBarVC>();
    // The height is the button plus the padding of 1.5 tight gaps above and below it.
    const Layout bar = holder.Card("Bar")
                           .AsRow()
                           .Pad(Theme::Edge, Theme::TightGap * 1.5f)
                           .Height(ModeButtonSize + 3 * Theme::TightGap);
    bar.Icon("Icon", "ui/Engine");
    const Layout count = bar.Column("Count").Width(ColourBarWidth).Gap(Theme::TightGap);
    const Layout button = bar.IconButton("Schedule", "ui/Schedule", ButtonKind::Soft, ModeButtonSize)
                              .Radius(Theme::Round)
                              .OnClick(view, ColorTrainsBarVC::ScheduleTrain);
    button.Attach<Hotkey>("Schedule", "N", "Backspace");
    button.Attach<Tooltip>("TooltipScheduleTrainButton");
    // Carries the hold sign because GamepadController schedules a train only on a long press.
    GamepadButtonView::Build(button, GamepadButton::L3, true);
    view.Ui = {.Bar = bar,
               .ScheduleButton = button,
               .ValueText = count.Heading("Value").Centered(),
               .Fill = count.Bar("Progress"),
               .ButtonFill = button.Ring("Countdown", ModeButtonSize)};
    // Has to follow the filling of view.Ui, which is what creates the countdown ring.
    button["Countdown"].At(Anchor::Center);
}

void BuildHideToggle(const Layout& holder, InterfaceVC& hud) {
    // Its own holder lies outside the Hud panel, so the toggle can stay on screen when that panel
    // is hidden.
    const Layout button = holder.Box("HideInterface", Theme::Card.WithAlpha(0.8f), Theme::Round)
                              .Size(Theme::SmallTarget, Theme::SmallTarget)
                              .Dock(Anchor::BottomRight);
    const Layout icon = button.Icon("Icon", {}, MarkSize).Tint(Theme::Muted);
    Toggle& toggle = button.Attach<Toggle>();
    toggle.Face = button;
    toggle.SetLook([icon](bool hidden) { icon.Get<Image>().Picture = hidden ? "ui/Eye" : "ui/EyeOff"; });
    toggle.Changed.Subscribe(hud, [&hud](bool hidden) { hud.OnHideShow(hidden); });
}

void BuildMenu(const Layout& layer, InterfaceVC& hud) {
    const Layout screen = layer.Backdrop("GameMenu").Hidden();
    const Layout card = screen.Card("Card").Width(MenuWidth);
    hud.Ui.MenuScreen = screen;
    // The name is shown as written, with no markup in it taking effect.
    hud.Ui.MenuScreenLevelName = card.Title("LevelName").NoMarkup();
    const Layout author =
        card.TextButton("Author", "", ButtonKind::Flat, "ui/User").OnClick(hud, InterfaceVC::OnLevelAuthorClick);
    hud.Ui.MenuScreenAuthorButton = author;
    // The label is fetched from inside the button by name, so that the handle leads to the text
    // and not to the button.
    hud.Ui.MenuScreenAuthor = author["Text"].NoMarkup().Attach<Localized>("ByAuthor");
    card.TextButton("Continue", Locale::Continue(), ButtonKind::Primary, "ui/Play").OnClick(hud, [&hud] {
        hud.OnMenuContinueClicl();
    });
    card.TextButton("Settings", Locale::Settings(), ButtonKind::Plain, "ui/Settings").OnClick(hud, [&hud] {
        hud.OnMenuSettingsClick();
    });
    card.TextButton("Quit", Locale::Quit(), ButtonKind::Plain, "ui/Exit").OnClick(hud, InterfaceVC::OnQuitClick);
    // Chains the entries both ways for the gamepad: Continue leads to Settings and Settings to
    // Quit. Continue has no Prev and Quit no Next, so the highlight has to stop or wrap by some
    // other rule than these links.
    for (const char* name : {"Continue", "Settings", "Quit"}) {
        auto& entry = card[name].Attach<GamepadMenuButtonView>();
        if (!hud.Ui.MenuButtons.empty()) {
            entry.Prev = hud.Ui.MenuButtons.back();
            entry.Prev->Next = entry;
        }
        hud.Ui.MenuButtons.emplace_back(entry);
    }
    // The first entry is Continue. Its glyph is forced to stay, as it would otherwise go blank
    // while the hotkeys are suspended.
    hud.Ui.MenuButtons.front()->Glyph = GamepadButtonView::Build(card["Continue"], GamepadButton::B, false, true);
    hud.Ui.SettingsParent = layer.Add("SettingsParent").Fill();
}

}

void AddHud(GameCanvasVC& canvas) {
    const Layout layer(*canvas.HudLayer);
    InterfaceVC& hud = layer.Attach<InterfaceVC>();
    const Layout playing = layer.Add("GameInterface").Fill();
    const Layout panel = playing.Add("Hud").Fill();
    BuildMoney(panel, hud);
    BuildGoals(panel, hud, canvas);
    BuildPace(panel, hud);
    // Placed under the playing layer and not under the Hud panel, so that hiding the panel leaves
    // the speed keys working.
    BuildSpeedKeys(playing, hud);
    BuildModes(panel, hud);
    BuildColourBar(panel);
    BuildHideToggle(playing.Add("HideHolder").Fill(), hud);
    BuildMenu(Layout(*canvas.ScreensLayer), hud);

    // Has to come before HudPanels is filled, which takes the first child of the depot layer.
    AddDepot(canvas);
    // The whole playing area and the depot, whereas HudPanels below holds just the panels inside
    // them and leaves out the hide toggle and the speed keys.
    hud.Ui.GameInterface = {playing, canvas.DepotLayer};
    hud.Ui.HudPanels = {panel, canvas.DepotLayer->Child(0)};
    canvas.InterfaceVC = hud;
    canvas.TooltipVC = TooltipVC::Build(Layout(*canvas.TipsLayer));
}

}
