/*
 * Builds the tutorial's text panel, camera slider, arrow and cell marker template, and hands them
 * to a new TutorialController as its Parts. The panel, arrow, slider and skip button start hidden,
 * and the controller shows them when the level and its steps call for them.
 */
#include "interface/tutorial/TutorialController.h"
#include "interface/tutorial/TutorialWidgets.h"
#include "localisation/Locale.h"
#include "platform/ui/Layout.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/canvas/SafeArea.h"
#include "scene/level/Game.h"
#include "scene/settings/ScreenSizeTypeChanger.h"
#include "scene/templates/GamePrefabs.h"

namespace Branwick::inline UI {
namespace {

constexpr float PanelWidth = 640;
constexpr float PanelFromTop = 78;
/// Above the modes and the colour-train bar.
constexpr float PanelFromBottom = 96;
constexpr float ArrowSize = 56;
/// The step of the first level that asks the player to look around.
constexpr int LookAroundLevel = 0, LookAroundStep = 1;

// The root has no size, so its position is exactly the point shown, with the icon standing on it.
// It ignores the pointer, so that clicks reach what it points at.
RailsCellArrow& BuildArrow(const Layout& layer) {
    const Layout arrow = layer.Add("TutorialArrow").Size(0, 0).IgnorePointer().Hidden();
    const Layout tip = arrow.Icon("Tip", "ui/TutorialArrow", ArrowSize).At(Anchor::Bottom);
    // The same icon again at 0.84 of 56, about 47, which leaves a rim of the larger one visible.
    tip.Icon("Face", "ui/TutorialArrow", ArrowSize * 0.84f).Tint(Theme::Gold);
    return arrow.Attach<RailsCellArrow>(tip.Get<Widget>());
}

Layout BuildMoveSlider(const Layout& parent) {
    const Layout bar = parent.Bar("MoveSlider", Theme::Good);
    // The object that holds the bar, fetched by its name. It carries the components and is what
    // Invoke shows and hides.
    const Layout track = parent["MoveSlider"].IgnorePointer().Hidden();
    Slider& slider = track.Attach<Slider>();
    slider.Bar = bar;
    slider.SetValueSilently(0);
    // Added before the slider's event is subscribed, since the handler refers to it. It has an
    // effect only while step 1 of level 0 is running.
    const auto& trigger = track.Attach<TutorialTrigger>(LookAroundLevel, LookAroundStep);
    track.Attach<MoveSlider>().MoveEndEvent.Subscribe(trigger, [&trigger] { trigger.Triggered(); });
    return track;
}

void BuildCellMarker(SceneObject& object) {
    Game::Prefabs().Models.Bake("cellMarker")->BuildOn(object);
}

}

// The canvas must have its HUD already, because the hide button is looked up there.
TutorialController& TutorialController::Build(SceneObject& input, GameCanvasVC& canvas) {
    const Layout layer(*canvas.TutorialLayer);
    const Layout panel =
        layer.Card("Tutorial").AsRow().Width(PanelWidth).Pad(Theme::Gap, Theme::TightGap * 1.5f).Hidden();
    panel.At(Anchor::Top, {0, -PanelFromTop}).Attach<ScreenSizeTypeChanger>(1.f);
    panel.Box("Badge", Theme::Gold, Theme::Round).Size(Theme::Target, Theme::Target).Icon("Icon", "ui/Bulb");
    const Layout body = panel.Column("Body").Grow().Gap(Theme::TightGap);

    const Layout text = body.Text("Message").Bold();
    const Layout slider = BuildMoveSlider(body);
    const Layout next = panel.TextButton("Next", Locale::Text("ContinueTutorial"), ButtonKind::Primary);
    const Layout skip = panel.TextButton("Skip", Locale::Text("SkipTutorial"), ButtonKind::Flat).Hidden();
    skip.Pad(Theme::Gap, 0)["Text"].FontSize(Theme::SmallText).Tint(Theme::Muted);
    const SceneObject* hideToggle = canvas.HudLayer->FindDescendant("HideInterface");

    // Anchors and offsets belong together by index, and their order is the order of preference.
    // PlacePanel uses the anchor as pivot too, so the offsets lead inwards from the screen's edge:
    // the first puts the panel's top 78 below the top.
    auto& tutorial = input.Add<TutorialController>(Parts{
        .ColliderPrefab = std::make_shared<ObjectTemplate>("CellMarker", BuildCellMarker),
        .TextParent = panel,
        .MoveSlider = slider,
        .HideUIButton = hideToggle ? hideToggle->Parent() : nullptr,
        .TextField = text,
        .NextButton = next,
        .FinishAllTutorButton = skip,
        .Arrow = BuildArrow(Layout(*canvas.TutorialArrowLayer)),
        .PanelAnchors = {Anchor::Top, Anchor::Bottom, Anchor::TopLeft, Anchor::BottomRight},
        .PanelOffsets =
            {{0, -PanelFromTop}, {0, PanelFromBottom}, {Theme::Edge, -PanelFromTop}, {-Theme::Edge, PanelFromBottom}},
        .MarkersLayer = canvas.ProductionsLayer,
    });
    // Set here, before the level starts, since the controller then searches the list and keeps a
    // pointer into it.
    tutorial.TutorialConfigs = TutorialConfig::LoadAll();
    if (canvas.SafeArea)
        canvas.SafeArea->TutorialRect = panel;
    return tutorial;
}

}
