/*
 * Builds the defeat panel and the credits, has the victory screen build itself, and puts all three
 * on ScreensLayer, out of sight at first. AddResultScreens then ties them to the rest of the
 * canvas: the HUD toggle that both result screens are given, the layers that the victory screen
 * hides, and the event that brings up the objectives.
 */
#include "interface/results/CreditsVC.h"
#include "interface/results/DefeatScreenVC.h"
#include "interface/results/ResultScreens.h"
#include "interface/results/VictoryScreenShowerVC.h"
#include "localisation/Locale.h"
#include "scene/level/Game.h"

namespace Branwick::inline UI {
namespace {

constexpr float DefeatWidth = 520;
constexpr float DefeatIcon = 64;
/// So far below the screen that the first line comes up as the roll fades in.
constexpr float RollHeadStart = 3400;

DefeatScreenVC& BuildDefeat(const Layout& parent) {
    const Layout root = parent.Add("DefeatScreen").Fill();
    // Only this child is hidden; DefeatScreenVC sits on the root above it, which stays active to
    // hear of the defeat.
    const Layout screen = root.Backdrop("Screen").Hidden();
    const Layout card = screen.Card("Card").Width(DefeatWidth).Gap(Theme::Edge);
    card.Icon("Icon", "ui/Explosion", DefeatIcon).Tint(Theme::Bad);
    card.Title("Title", Locale::Text("Defeat")).FontSize(Theme::HugeText).Tint(Theme::Bad);
    Localized& message = card.Text("Message").Centered().Attach<Localized>();
    const Layout buttons = card.Row("Buttons");
    return root.Attach<DefeatScreenVC>(DefeatScreenVC::Parts{
        .Screen = screen,
        .DefeatMessage = message,
        .RestartButton = buttons.TextButton("Restart", Locale::Text("Restart"), ButtonKind::Plain, "ui/Restart").Grow(),
        .CloseButton = buttons.TextButton("Close", Locale::Text("Quit"), ButtonKind::Primary, "ui/Exit").Grow(),
    });
}

std::shared_ptr<ObjectTemplate> CreditsLine(std::string name, float size, Color color) {
    // Size and colour are captured by copy because the template builds its lines later, when these
    // arguments are gone.
    return std::make_shared<ObjectTemplate>(std::move(name), [=](SceneObject& object) {
        const Layout line(object);
        line.Attach<Label>();
        line.FontSize(size).Bold().Centered().Tint(color).Attach<Localized>();
    });
}

void BuildCredits(const Layout& parent) {
    const Layout root = parent.Backdrop("Credits").Hidden();
    // The fade comes ten seconds after the credits are shown, and until then they have to be
    // transparent.
    root->Opacity = 0;
    // At 200 units a second the first line takes 17 seconds to reach the bottom edge, 7 seconds
    // into the fade. The top pivot set below makes this distance count from the first line,
    // however many lines follow it.
    const Layout roll = root.Column("Roll").Gap(Theme::WideGap).At(Anchor::Bottom, {0, -RollHeadStart});
    root.Attach<CreditsVC>(CreditsVC::Parts{.Canvas = root,
                                            .CreditsTransform = roll.Pivot(Anchor::Top),
                                            .HeaderPrefab = CreditsLine("Header", Theme::HeadingText, Theme::Gold),
                                            .NamePrefab = CreditsLine("Names", Theme::TitleText, Theme::OnAccent)});
}

}

void AddResultScreens(GameCanvasVC& canvas) {
    const Layout layer(*canvas.ScreensLayer);
    // A HUD without this switch leaves the toggle null, which DefeatScreenVC checks for.
    SceneObject* hideSwitch = canvas.HudLayer->FindDescendant("HideInterface");
    const Handle<Toggle> hideToggle = hideSwitch ? hideSwitch->Find<Toggle>() : nullptr;

    BuildDefeat(layer).HideToggle = hideToggle;
    VictoryScreenVC& victory = VictoryScreenVC::Build(layer);
    victory.HideToggle = hideToggle;
    // ScreensLayer is not in the list, since the credits themselves are on it.
    victory.HideForCredist = {canvas.ProductionsLayer, canvas.TrainsLayer, canvas.ToolsLayer,
                              canvas.DepotLayer,       canvas.HudLayer,    canvas.TutorialArrowLayer,
                              canvas.TutorialLayer,    canvas.PopupsLayer};
    victory.HideWhileShown = {canvas.TutorialArrowLayer, canvas.TutorialLayer};
    canvas.VictoryScreenVC = victory;
    BuildCredits(layer);

    const auto& shower = victory.Object().Add<VictoryScreenShowerVC>(victory);
    Game::ObjectivesRequested.Subscribe(shower, [&shower] { shower.ShowObjectives(); });
}

}
