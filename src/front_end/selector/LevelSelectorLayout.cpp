/*
 * Builds the selector's screen: the road, the back button, the season list, the campaign card, the
 * garage and the ratings. The selector is attached first, and the widgets are then stored in its
 * View, through which its methods reach them later. Season buttons are only described here, as a
 * template that the selector copies once it has read the seasons.
 */
#include "front_end/FrontEndLayout.h"
#include "front_end/FrontEndScenes.h"
#include "front_end/garage/GarageLayout.h"
#include "front_end/selector/EpochItem.h"
#include "front_end/selector/LoadLevelsPackBtn.h"
#include "front_end/selector/RoadLayout.h"
#include "interface/gamepad/GamepadButtonView.h"
#include "interface/results/VictoryScreenVC.h"
#include "localisation/Locale.h"

namespace Branwick::inline Menu {
namespace {

constexpr float SideWidth = 176;

void BuildEpochItem(SceneObject& object, LevelSelector& selector) {
    const Layout item = Layout(object).Height(56).Pad(12, 0);
    const Layout icon = item.Icon("Icon", {}, 34);
    const Layout text = item.Text("Text", Locale::Text("Season1")).Bold().OneLine();
    item.AsButton(ButtonKind::Raised).Along(Align::Start);
    // The caption is a placeholder: AddEpoch sets the label, icon and colour of each copy.
    object.Add<EpochItem>(selector, text.Attach<Localized>("Season1"), icon);
}

/// The campaign that is shown by name, and the others as tiles.
void AddCampaigns(const Layout& root) {
    const Layout card = root.Card("Campaigns").Width(SideWidth).Pad(8).Gap(6).Dock(Anchor::BottomLeft);
    const Layout caption = card.Text("Caption").Bold().Centered().OneLine();
    const Layout tiles = card.Row("Tiles").Gap(4).Along(Align::Center);
    for (const CampaignEntry& campaign : Campaigns) {
        // The campaign on show gives the card its caption and gets no tile, so a tile always leads
        // to another road.
        if (campaign.Name == LevelSelector::DLCName) {
            caption.Get<Label>().SetText(Locale::Text(campaign.CaptionKey));
            continue;
        }
        const Layout tile = tiles.IconButton(campaign.WidgetName, campaign.Icon, ButtonKind::Primary, 37);
        tile.Tint(campaign.Tint).Attach<LevelsPackTile>(campaign.Name);
    }
}

}

void BuildLevelSelectorScene() {
    const Layout root = Layout::NewCanvas("LevelSelector");
    auto& selector = root.Attach<LevelSelector>();
    LevelSelector::Parts& view = selector.View;
    BuildRoad(selector);

    const Layout back = root.TextButton("Back", Locale::MainMenu(), ButtonKind::Raised, "ui/ArrowLeft");
    back.Width(SideWidth).Dock(Anchor::TopLeft).OnClick(selector, [&selector] { selector.OnBackButtonClick(); });
    // OnUpdate hides this hint while the garage is expanded, when Cancel closes the garage instead
    // of leaving.
    view.BackGamepadButton = GamepadButtonView::Build(back, GamepadButton::B);

    view.Epochs = root.Column("Epochs").Width(SideWidth).At(Anchor::Left, {Theme::Edge, 0});
    // The lambda runs at each Instantiate, long after this function has returned, so it captures
    // the selector itself and not a local.
    view.EpochItemTemplate =
        std::make_shared<ObjectTemplate>("Epoch", [&selector](SceneObject& item) { BuildEpochItem(item, selector); });
    AddCampaigns(root);
    view.Garage = BuildGarage(root);
    view.Ratings = VictoryScreenVC::Build(root);
}

}
