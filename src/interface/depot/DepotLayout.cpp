/*
 * Builds the widgets of the depot list and of a single engine card, and hands them to the
 * components that drive them. AddDepot makes the list with its buy button and selector frame,
 * while AddDepotTemplates registers BuildCard as the recipe for cards. BuildCard stores the
 * widgets in the card's Ui, through which DepotTrainVC later shows, hides and moves them. The
 * components find nothing by themselves, so a part that is left unassigned here stays unset.
 */
#include "interface/depot/DepotSelectorVC.h"
#include "interface/depot/DepotTrainVC.h"
#include "interface/depot/DepotVC.h"
#include "interface/gamepad/GamepadButtonView.h"
#include "interface/hud/Hud.h"
#include "interface/markers/ProductionRequiredResourceVC.h"
#include "interface/tooltips/Tooltip.h"
#include "scene/canvas/Localized.h"
#include "scene/canvas/SafeArea.h"
#include "scene/settings/Hotkey.h"
#include "scene/settings/ScreenSizeTypeChanger.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline UI {
namespace {

constexpr float CardHeight = 50;
constexpr float EngineWidth = 76;
constexpr float ActionWidth = 62;
constexpr float CardWidth = ActionWidth + Theme::TightGap + EngineWidth;
constexpr float ActionIconSize = 20;
// Leaves a margin of 2 above and below the engine.
constexpr float EngineIconSize = CardHeight - 4;
constexpr float CargoSize = 42;
constexpr float PriceSize = 13;
constexpr float BelowThePace = 2 * Theme::Edge + 1.3f * Theme::Target;

/// An icon above a price.
Layout PricedButton(const Layout& parent, const char* name, Sprite icon, ButtonKind kind) {
    const Layout button = parent.Add(name).Height(CardHeight).Pad(2);
    // Callers reach the two children by these names, as in upgrade["Icon"] and repair["Text"], so
    // a renamed child must be renamed there too.
    button.Icon("Icon", std::move(icon), ActionIconSize);
    button.Text("Text").FontSize(PriceSize).Bold().OneLine().Centered();
    return button.AsButton(kind).AsColumn().Gap(0);
}

Layout TutorialArrow(const Layout& card, const char* name) {
    // Anchoring the arrow's right edge to the card's left edge places it just outside the card,
    // pointing at it.
    const Layout arrow =
        card.Icon(name, "ui/ArrowRight", Theme::Target).Tint(Theme::Gold).At(Anchor::Left).Pivot(Anchor::Right);
    return arrow.IgnorePointer().Hidden();
}

void BuildCard(SceneObject& object) {
    const Layout root = Layout(object).Size(CardWidth, CardHeight);
    auto* card = &root.Attach<DepotTrainVC>();
    DepotTrainVC::Parts& ui = card->Ui;

    const Layout buttons = root.Add("Actions").Size(ActionWidth, CardHeight).At(Anchor::Left);
    // Upgrade and Repair both fill the same panel. DepotTrainVC::ShowEngine shows Repair for a
    // broken engine and Upgrade for a sound one that has a successor, so the two never show
    // together.
    const Layout upgrade =
        PricedButton(buttons, "Upgrade", "ui/Upgrade", ButtonKind::Raised).Fill().OnClick(*card, [card] {
            card->OnUpgradeButtonClick();
        });
    const Layout repair =
        PricedButton(buttons, "Repair", "ui/Repair", ButtonKind::Danger).Fill().OnClick(*card, [card] {
            card->OnRepairButtonClick();
        });
    upgrade["Icon"].Tint(Theme::Good);
    repair.Attach<Tooltip>("TooltipRepairEngine");
    ui.ButtonPanel = buttons;
    ui.UpgradeButton = upgrade;
    ui.UpgradePrice = upgrade["Text"];
    // This tooltip and the one of the current engine are kept in Ui because their figures change
    // with the engine; the repair tooltip takes none.
    ui.UpgradeEngineTooltip = upgrade.Attach<Tooltip>("TooltipUpgrageEngine");
    ui.RepairButton = repair;
    ui.RepairPrice = repair["Text"];

    // While the engine is out, the card says so and shows what it carries.
    const Layout away = root.Add("Away").Size(CardWidth, CardHeight).At(Anchor::Center);
    away.Box("Back", Theme::Card, Theme::ControlRadius).Fill();
    away.Attach<Tooltip>("TooltipEngineAway");
    // The text takes the place of the action buttons and leaves the right side free for the cargo.
    away.Text("Text")
        .Size(ActionWidth, CardHeight)
        .At(Anchor::Left)
        .FontSize(PriceSize)
        .Bold()
        .Centered()
        .Tint(Theme::Muted)
        .Attach<Localized>("EngineAway");
    ui.Away = away;
    // Has the size and place of the engine button, so the cargo appears where the engine stood
    // before it slid away.
    const Layout berth = root.Add("Berth").Size(EngineWidth, CardHeight).At(Anchor::Right).IgnorePointer();
    ui.Cargo = ProductionRequiredResourceVC::Build(berth.Add("Cargo").At(Anchor::Center), CargoSize);

    const Layout engine =
        root.Add("Select").Size(EngineWidth, CardHeight).At(Anchor::Right).AsButton(ButtonKind::Raised);
    engine.OnClick(*card, [card] { card->OnSelectButtonClick(); });
    // The panel that slides and the button that selects are the same widget, so the button moves
    // along with its engine.
    ui.TrainPanel = engine;
    ui.SelectButton = engine;
    ui.SelectHotkey = engine.Attach<Hotkey>();
    ui.CurrentEngineTooltip = engine.Attach<Tooltip>("TooltipCurrentEngine");
    ui.TrainIcon = engine.Picture("Engine", {}, EngineIconSize).At(Anchor::Center);
    // Lies exactly over the first picture, so that the card can fade from one engine to the next.
    ui.SecondaryTrainIcon = engine.Picture("NextEngine", {}, EngineIconSize).At(Anchor::Center);

    // Both gamepad hints start hidden; DepotTrainVC::OnUpdate decides which card shows them.
    ui.GamepadButtonNextTrain = GamepadButtonView::Build(engine, GamepadButton::X).Hidden();
    ui.GamepadButtonUpgradeRepair = GamepadButtonView::Build(buttons, GamepadButton::Y).Hidden();
    ui.TutorialArrow = TutorialArrow(root, "TutorialArrow");
    ui.TutorialUpgradeArrow = TutorialArrow(root, "TutorialUpgradeArrow");
}

}

void AddDepot(GameCanvasVC& canvas) {
    const Layout list =
        Layout(*canvas.DepotLayer).Column("Depot").Width(CardWidth).Gap(Theme::TightGap * 1.5f).Across(Align::End);
    list.At(Anchor::TopRight, {-Theme::Edge, -BelowThePace});
    list.Attach<ScreenSizeTypeChanger>(1.f);
    // DepotVC sits on the list itself, and DepotTrainVC::SetTrainId makes each card a child of
    // that object, which is how cards join the column.
    DepotVC& depot = list.Attach<DepotVC>();

    const Layout buy = PricedButton(list, "BuyEngine", "ui/Plus", ButtonKind::Primary)
                           .Width(EngineWidth)
                           .OnClick(depot, DepotVC::OnAddTrainButtonClick);
    buy.Attach<Tooltip>("TooltipNewEngine");
    GamepadButtonView::Build(buy, GamepadButton::Y, true);
    // Kept so that SetTrainId can move the button back to the end of the list, behind a newly
    // placed card.
    depot.AddTrainTransform = buy;
    depot.AddTrainPrice = buy["Text"];

    // Centred on the list because DepotSelectorVC measures its target from the centre of the
    // parent's rectangle. It is as wide as a card, with the visible frame only on the right, round
    // the engine.
    const Layout selector = list.Add("Selector").Size(CardWidth, CardHeight).At(Anchor::Center).IgnorePointer();
    selector.Box("Frame", Theme::Accent, Theme::ControlRadius)
        .Outline(3)
        .Size(EngineWidth, CardHeight)
        .At(Anchor::Right);
    // Starts transparent; DepotSelectorVC fades it in, and takes zero opacity to mean that the
    // first move needs no glide.
    selector->Opacity = 0;
    selector.Attach<DepotSelectorVC>();
    depot.SelectorTransform = selector;

    canvas.DepotVC = depot;
    canvas.SafeArea->DepotRect = list;
}

void AddDepotTemplates(GamePrefabs& prefabs) {
    prefabs.UI.DepotTrainVC = std::make_shared<ObjectTemplate>("Engine", BuildCard);
}

}
