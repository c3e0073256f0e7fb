/*
 * Builds the main menu's scene: the diorama, the canvas with its controller, and the entries,
 * links, agreement and screens on it. The builders fill the controller's View as they go, and
 * MainManu works on those parts once the scene starts. Connect turns a button into an entry by
 * giving it lines, a landmark and perhaps a gamepad action. Click handlers outlive the builders,
 * so they capture the controller by reference and layouts by value. The order in which the
 * canvas's children are added decides what lies over what.
 */
#include "front_end/FrontEndLayout.h"
#include "front_end/FrontEndScenes.h"
#include "front_end/FrontEndTexts.h"
#include "front_end/menu/Diorama.h"
#include "front_end/menu/MainManu.h"
#include "front_end/menu/MainMenuItem.h"
#include "front_end/promotions/PromotionsLayout.h"
#include "front_end/selector/Seasons.h"
#include "front_end/store/Auxs.h"
#include "front_end/store/Main.h"
#include "front_end/workshop/WorkshopLayout.h"
#include "localisation/Locale.h"
#include "platform/store/StoreSettings.h"
#include "scene/settings/Hotkey.h"

namespace Branwick::inline Menu {
namespace {

constexpr float Margin = 24;
constexpr float EntryWidth = 236;
constexpr float EntryGap = 22;
constexpr Color LineColor = Color::White().WithAlpha(0.85f);

// Passed about only while the scene is built. Handlers must not capture it, as it is a temporary
// in BuildMainMenuScene.
struct MenuParts {
    MainManu& Controller;
    Diorama& Scenery;
    Layout Lines;
};

// An empty action means no gamepad button: Connect then builds no glyph, and the other two fields
// go unread.
struct Shortcut {
    std::string Action;
    GamepadButton Button{};
    bool Hold = false;
};

/// Makes a button an entry that points at a landmark. Returns the holder of its lines.
Layout Connect(const MenuParts& menu, const Layout& button, Diorama::Landmark landmark, bool right,
               const Shortcut& shortcut) {
    MainMenuItem::Parts parts{.Right = right, .GamepadActionName = shortcut.Action};
    if (!shortcut.Action.empty())
        parts.Glyph = GamepadButtonView::Build(button, shortcut.Button, shortcut.Hold);

    // One holder for both lines gives them the shared parent that MainMenuItem places them in, and
    // lets the caller hide them together.
    const Layout lines = menu.Lines.Add(button.Object().Name() + "Lines").Fill().Pivot({0, 0});
    const auto line = [&](std::string name) { return lines.Box(std::move(name), LineColor, 1).At(Anchor::BottomLeft); };
    const Layout connector = line("Connector");
    const auto atTip = [&](std::string name, const Color& color, float size) {
        // Shifted by half its size, 12 for the marker and 4.5 for the dot, so that both circles
        // sit centred on the connector's tip.
        return connector.Box(std::move(name), color, Theme::Round).Size(size, size).At(Anchor::Right, {size / 2, 0});
    };
    // Added before the dot, so the smaller dot shows on top of it. It is visible until the entry
    // is first put to rest.
    parts.Marker = atTip("Marker", Theme::Gold, 24).Outline(3);
    atTip("Dot", Color::White(), 9).Shadow(2);
    // Must be set before the entry is attached: MainMenuItem's constructor reads the underline's
    // tint as the colour to go back to.
    parts.Underline = line("Underline").Attach<UILine>();
    parts.Conector = connector.Attach<UILine>();
    parts.Target = menu.Scenery.Target(landmark);
    // Looked for from the target upwards, as the clip may belong to a larger group that the target
    // is part of.
    parts.Animation = parts.Target->FindInParents<ClipPlayer>();
    button.Attach<MainMenuItem>(std::move(parts));
    return lines;
}

void AddCampaign(const MenuParts& menu, const Layout& column, size_t index, bool right) {
    const CampaignEntry& campaign = Campaigns[index];
    // The first campaign is the main one. It gets the larger primary button, a play icon and the
    // gamepad's confirm action, while the others show their own icon and have no shortcut.
    const bool isMain = index == 0;
    const Layout entry = column.Add(campaign.WidgetName).Height(isMain ? 92 : 68);
    entry.AsButton(isMain ? ButtonKind::Primary : ButtonKind::Raised).Along(Align::Start).Pad(12, 0).Gap(10).Shadow();

    const float badgeSize = isMain ? 60 : 44;
    const Layout badge =
        entry.Box("Badge", isMain ? Theme::Card : campaign.Tint, Theme::Round).Size(badgeSize, badgeSize);
    const Layout open = badge.Icon("Open", isMain ? "ui/Play" : campaign.Icon, badgeSize * 0.62f);
    open.Tint(isMain ? campaign.Tint : Theme::OnAccent);
    // Both icons share the badge, and MainManu shows one and hides the other through these
    // handles.
    menu.Controller.View.Campaigns.push_back({open, badge.Icon("Locked", "ui/Lock").Hidden(), campaign.Name});

    const Layout texts = entry.Column("Texts").Gap(0).Grow();
    const Layout caption = texts.Text("Caption", Locale::Text(campaign.CaptionKey)).Bold().OneLine();
    const Layout count =
        texts.Note("Count", fmt::format(FrontEndTexts::LevelCount, Seasons::CountLevels(Seasons::Read(campaign.Name))));
    if (isMain) {
        caption.FontSize(Theme::TitleText).Tint(Theme::OnAccent);
        count.FontSize(Theme::BodyText).Tint(Theme::AccentSoft);
    }
    // The campaign is captured by reference, which holds because it is an element of Campaigns and
    // not a local copy.
    entry.OnClick(menu.Controller,
                  [&controller = menu.Controller, &campaign] { controller.OnGameClick(campaign.Name); });
    // The index doubles as the landmark, so the order of Campaigns has to match the first values
    // of Diorama::Landmark. Moving a campaign makes its line point elsewhere.
    Connect(menu, entry, static_cast<Diorama::Landmark>(index), right,
            isMain ? Shortcut{"Confirm", GamepadButton::A} : Shortcut());
}

void AddEntries(const MenuParts& menu, const Layout& root) {
    using enum Diorama::Landmark;
    MainManu& controller = menu.Controller;
    const auto column = [&](std::string name, const Vec2& anchor) {
        // The sign follows the side: an anchor at x 0 gives an offset of 24 and one at x 1 gives
        // -24, so both columns stand a margin inside their edge.
        return root.Column(std::move(name))
            .Width(EntryWidth)
            .Gap(EntryGap)
            .At(anchor, {(1 - 2 * anchor.x) * Margin, 20});
    };
    // The first two campaigns are added without a check, so Campaigns needs at least two. The rest
    // go to the right, where the connector leaves the underline's left end.
    const Layout left = column("Left", Anchor::Left);
    AddCampaign(menu, left, 0, false);
    AddCampaign(menu, left, 1, false);
    const Layout right = column("Right", Anchor::Right);
    for (size_t pack = 2; pack < Campaigns.size(); ++pack)
        AddCampaign(menu, right, pack, true);

    const Layout editor = left.TextButton("Editor", Locale::Workshop(), ButtonKind::Raised, "ui/Edit");
    editor.OnClick(controller, [&controller] { controller.OnEditorClick(); });
    // The button and the holder of its lines are listed together, so that without a workshop
    // MainManu hides both and no line is left pointing at the crane.
    controller.View.EditorButton = {editor, Connect(menu, editor, Crane, false, {"MenuEditor", GamepadButton::X})};

    const Layout settings = root.TextButton("Settings", Locale::Settings(), ButtonKind::Raised, "ui/Settings");
    settings.Dock(Anchor::BottomLeft, Margin).OnClick(controller, [&controller] { controller.OnSettingsClick(); });
    Connect(menu, settings, Lighthouse, false, {"MenuSettings", GamepadButton::Y});

    const Layout exit = root.TextButton("Exit", Locale::Quit(), ButtonKind::Raised, "ui/Quit");
    exit.Dock(Anchor::BottomRight, Margin).OnClick(controller, [&controller] { controller.OnExitClick(); });
    // This action has to be held for a second, so a short press of B does not quit the game.
    Connect(menu, exit, Steamer, true, {"Cancel", GamepadButton::B, true});
}

/// A link that has no address is left out of sight.
template <class Link>
void AddLink(const Layout& row, std::string name, Sprite icon, const std::string& address) {
    const Layout button = row.IconButton(std::move(name), std::move(icon), ButtonKind::Raised, Theme::SmallTarget);
    button.Attach<Auxs>();
    button.Attach<Link>();
    button.Object().SetActive(!address.empty());
}

void AddSmallPrint(MainManu& controller, const Layout& root) {
    const Layout corner = root.Row("Corner").Across(Align::Start).Dock(Anchor::TopRight);
    corner.Attach<Auxs>();
    const StoreSettings& store = StoreSettings::Current();
    // The first two links share one address, so they are shown or hidden together.
    AddLink<TestOpenApp>(corner, "GamePage", "ui/Info", store.GamePageUrl);
    AddLink<OpenKestraPageBtn>(corner, "Rate", "ui/Heart", store.GamePageUrl);
    AddLink<HelpBtn>(corner, "Forum", "ui/Question", store.ForumPageUrl);
    AddLink<QQGroup>(corner, "ChatGroup", "ui/Community", store.ChatGroupUrl);

    const Layout label = corner.Note("Build").FontSize(10).TextAlign(Align::End).Tint(Theme::Ink.WithAlpha(0.5f));
    label.NoMarkup().Attach<Button>();
    // The label is captured by value because this function's own copy ends with it. The click
    // copies the user's id and fades the label's colour in again as a sign that it worked.
    label.OnClick(controller, [&controller, label] { controller.OnInfoClick(label.Get<Label>()); });
    controller.View.VersionLabel = label;
}

void AddAgreement(const Layout& root, const Layout& screens) {
    const Layout policy = screens.Backdrop("AgreementText").Hidden();
    // Showing the text and suspending hotkeys go together, so that gamepad buttons do not work the
    // menu underneath. Anything that closes the text has to go through here, or the entries would
    // stay deaf to the gamepad.
    const auto show = [policy](bool shown) {
        policy.Object().SetActive(shown);
        Hotkey::SetSuspend(shown);
    };
    // A click on the backdrop closes the text just as the button on the card does.
    policy.OnClick(policy.Object(), [show] { show(false); });
    PolicyCard(policy).TextButton("Close", Locale::Continue(), ButtonKind::Primary).OnClick(policy.Object(), [show] {
        show(false);
    });

    const Layout panel = root.Pill("Login").Pad(18, 4).Dock(Anchor::Bottom, Margin);
    const Layout toggle = panel.CheckBox("Agreement", FrontEndTexts::Agreement);
    const Layout read = panel.TextButton("Read", FrontEndTexts::Read, ButtonKind::Soft).Height(32).Pad(12, 0);
    read.OnClick(policy.Object(), [show] { show(true); });
    // Starts hidden and is handed to the gate along with the check box.
    const Layout login = panel.TextButton("LogIn", FrontEndTexts::LogIn, ButtonKind::Primary).Hidden();
    const Layout user = panel.Icon("User", "ui/User", 22).Tint(Theme::Line);

    Main& gate = panel.Attach<Main>(toggle, login);
    login.OnClick(gate, [&gate] { gate.OnLoginBtnClick(); });
    // The icon keeps its first tint until one of these two events arrives.
    gate.OnNoLoggedEvent.Subscribe(gate, [user] { user.Tint(Theme::Muted); });
    gate.OnLoggedEvent.Subscribe(gate, [user] { user.Tint(Theme::Good); });
}

}

void BuildMainMenuScene() {
    // Comes before the entries, since Connect asks it for their targets. It ends with this
    // function, so what the entries keep are handles to scene objects and not the diorama itself.
    Diorama scenery;
    const Layout root = Layout::NewCanvas("MainMenu");
    MainManu& controller = root.Attach<MainManu>();
    controller.View.Scaler = root;
    controller.View.AudioSource = root.Attach<SoundPlayer>();

    // Added first, so the lines run behind the brand and the buttons.
    const Layout lines = root.Add("Lines").Fill();
    const Layout brand = root.Row("Brand").Gap(14).Dock(Anchor::TopLeft, Margin);
    brand.Picture("Emblem", "brand/Emblem", 84);
    brand.Title("Title", Locale::Text("Branwick")).FontSize(Theme::HugeText).Halo();
    AddEntries({controller, scenery, lines}, root);
    AddSmallPrint(controller, root);

    // Panels lie over the menu's entries, and screens over everything.
    const Layout panels = root.Add("Panels").Fill();
    const Layout screens = root.Add("Screens").Fill();
    AddAgreement(panels, screens);
    BuildPromotions(panels, screens);
    controller.View.Workshop = BuildWorkshopMenu(screens);
    // Settings open among the screens, and so lie over the entries and the agreement's panel.
    controller.View.SettingsParent = screens;
}

}
