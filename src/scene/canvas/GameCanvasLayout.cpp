/*
 * Builds the in-game canvas in code: its stacked layers, the templates of the small views that
 * float on it, and the notices that block the screen. Build creates the layers and hands them to
 * GameCanvasVC, while AddTemplates registers the Build functions above under the prefabs that
 * other code instantiates. Both notices come from BlockingNotice, whose one button goes through
 * LeaveLevel.
 */
#include "localisation/Locale.h"
#include "platform/core/ObjectTemplate.h"
#include "platform/ui/Layout.h"
#include "scene/canvas/ActivityIconVC.h"
#include "scene/canvas/DestroyMarkerVC.h"
#include "scene/canvas/DrawbridgeVC.h"
#include "scene/canvas/FundsChangeVC.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/canvas/GivesWay.h"
#include "scene/canvas/Localized.h"
#include "scene/canvas/SafeArea.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline Client {
namespace {

constexpr float NoticeWidth = 440;
constexpr float BadgeSize = 52;

// The order of the tests matters, since the second would catch every editor run. An editor run
// with a saved level restarts the editor without passing that level on; an editor run without one,
// or a workshop level, leads to the workshop, and the rest to the level selector.
void LeaveLevel() {
    const GameRunParameters& run = LevelLoader::CurrentParameters();
    if (run.IsEditor && run.SavedLevel)
        LevelLoader::LoadGame({.IsEditor = true});
    else if (run.IsEditor || run.WorkshopId != 0)
        LevelLoader::LoadWorkshop();
    else
        LevelLoader::LoadLevelSelector();
}

// Returns the backdrop rather than the card, so that hiding or showing the result takes the whole
// notice with it.
Layout BlockingNotice(const Layout& parent, std::string name, std::string text) {
    const Layout backdrop = parent.Backdrop(std::move(name));
    const Layout card = backdrop.Card("Card").Width(NoticeWidth).Gap(Theme::WideGap);
    card.Icon("Warning", "ui/Warning", Theme::Target).Tint(Theme::Bad);
    card.Heading("Message", std::move(text)).Centered();
    card.TextButton("Leave", Locale::Continue(), ButtonKind::Primary).OnClick(card.Object(), LeaveLevel);
    return backdrop;
}

Layout Badge(SceneObject& object) {
    return Layout(object).Size(BadgeSize, BadgeSize).Background(Theme::Card, Theme::Round).Shadow();
}

void BuildFundsChange(SceneObject& object) {
    // Both faces, the bare sum and the message card, are built here; FundsChangeVC switches one on
    // and the other off at each showing.
    const Layout popup = Layout(object).AsColumn().IgnorePointer();
    Label& amount = popup.Heading("Sum").OneLine().Halo().Get<Label>();
    const Layout card = popup.Row("Message")
                            .Gap(Theme::Gap)
                            .Pad(Theme::Edge, Theme::Gap)
                            .Background(Theme::Card, Theme::Round)
                            .Shadow(Theme::CardShadow);
    card.Icon("Warning", "ui/Warning", Theme::Icon).Tint(Theme::Bad);
    Label& message = card.Text("Text").OneLine().Bold().Get<Label>();
    object.Add<FundsChangeVC>(FundsChangeVC::Parts{amount, card.Object(), message}, Theme::Good, Theme::Bad);
    // FundsChangeVC looks this up on its own object to list the popups that it must keep clear of,
    // so the two belong together.
    object.Add<GivesWay>();
}

void BuildActivityIcon(SceneObject& object) {
    // The picture starts empty and gets its sprite in Activate. At 0.7 of the badge it measures
    // 36.4 units, which leaves a rim of the card around it.
    Image& image = Badge(object).Picture("Icon", {}, BadgeSize * 0.7f).Get<Image>();
    object.Add<ActivityIconVC>(image);
}

void BuildDrawbridge(SceneObject& object) {
    const Layout badge = Badge(object);
    // Both icons are made; SetState leaves one of them active.
    object.Add<DrawbridgeVC>(DrawbridgeVC::Parts{
        .OpenImage = badge.Icon("Open", "ui/Bridge").Tint(Theme::Good),
        .ClosedImage = badge.Icon("Closed", "ui/Warning").Tint(Theme::Bad),
        .ProgressBar = badge.Ring("Progress", BadgeSize - Theme::TightGap),
    });
}

}

GameCanvasVC& GameCanvasVC::Build() {
    const Layout root = Layout::NewCanvas("GameCanvas");
    GameCanvasVC& canvas = root.Attach<GameCanvasVC>();
    // The order of these calls is the stacking order: a layer added later lies over those before
    // it.
    canvas.ProductionsLayer = root.Add("Productions").Fill();
    canvas.TrainsLayer = root.Add("Trains").Fill();
    canvas.DepotLayer = root.Add("DepotLayer").Fill();
    canvas.HudLayer = root.Add("HudLayer").Fill();
    // Under the tools, so that an arrow at a cell leaves the price and the buttons over that cell readable.
    canvas.TutorialArrowLayer = root.Add("TutorialArrowLayer").Fill();
    // A stroke may end anywhere, and its buttons must be within reach.
    canvas.ToolsLayer = root.Add("Tools").Fill();
    canvas.TutorialLayer = root.Add("TutorialLayer").Fill();
    canvas.LevelEdtitorCanvas = root.Add("LevelEditor").Fill().Hidden();
    canvas.PopupsLayer = root.Add("Popups").Fill();
    canvas.ScreensLayer = root.Add("Screens").Fill();
    canvas.TipsLayer = root.Add("Tips").Fill();
    // Added after the layers, so that it covers them all. It stays hidden until OnWake finds a
    // level of too high a version.
    canvas._updateRequiredScreen =
        BlockingNotice(root, "UpdateRequired", Localized::Localize("UpdateRequired")).Hidden();
    // The member SafeArea hides the class of that name in here, hence the qualified type.
    canvas.SafeArea = root.Attach<Client::SafeArea>();
    // The first markers are made while the level is built, before the canvas wakes.
    canvas.SettingsChanged();
    return canvas;
}

void GameCanvasVC::AddTemplates(GamePrefabs& prefabs) {
    prefabs.UI.FundsChangeVC = std::make_shared<ObjectTemplate>("FundsChange", BuildFundsChange);
    prefabs.UI.ActivityIconVC = std::make_shared<ObjectTemplate>("ActivityIcon", BuildActivityIcon);
    prefabs.UI.DrawbridgeVC = std::make_shared<ObjectTemplate>("Drawbridge", BuildDrawbridge);
    // The template keeps a reference to the prefabs, which must outlive it. The model goes on a
    // child, because DestroyMarkerVC overwrites the rotation and scale of the object it is given.
    prefabs.DestroyMarker = std::make_shared<ObjectTemplate>("DestroyMarker", [&prefabs](SceneObject& object) {
        SceneObject& cross = object.CreateChild("Cross");
        prefabs.Models.Bake("destroyMarker")->BuildOn(cross);
        object.Add<DestroyMarkerVC>(cross);
    });
}

// Touches neither Game nor GameCanvasVC, so it does not depend on how far the level got.
void ShowLevelFailure() {
    BlockingNotice(Layout::NewCanvas("LevelFailure").Background(Theme::Sky), "Notice", "无法读取这个关卡。");
}

}
