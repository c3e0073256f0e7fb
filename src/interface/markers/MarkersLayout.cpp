/*
 * Builds the widget trees of the markers for productions, cities, colour stations and trains, and
 * hands the finished parts to their components. Small helpers make the recurring pieces, such as
 * rims, badges, tags and tutorial arrows, and each Build puts them together on a common root that
 * hovers over a point. AddMarkerTemplates stores the builders as templates, and FurnishMarkers
 * prepares the canvas layers for them. The order in which children are added matters, because
 * later siblings are drawn over earlier ones.
 */
#include "interface/markers/MarkersLayout.h"

#include <cmath>

#include "interface/gamepad/GamepadButtonView.h"
#include "interface/gamepad/GamepadSelector.h"
#include "interface/markers/CityVC.h"
#include "interface/markers/ColorStationVC.h"
#include "interface/markers/CounterLayout.h"
#include "interface/markers/Hovering.h"
#include "interface/markers/ProductionVC.h"
#include "interface/markers/SwitchDecompositorVC.h"
#include "interface/markers/TipVC.h"
#include "interface/markers/TrainVC.h"
#include "interface/markers/UISorter.h"
#include "interface/tooltips/Tooltip.h"
#include "interface/tutorial/Bob.h"
#include "scene/canvas/GivesWay.h"
#include "scene/settings/ScreenSizeTypeChanger.h"
#include "track_input/TrackTools.h"

namespace Branwick::inline UI {
namespace {

using CounterLayout::Bubble;
using CounterLayout::Disc;

// Every marker is drawn at this scale, at which a face is as large as a finger.
constexpr float BaseScale = 0.7f;
// In the marker's own units: at the base scale of 0.7 a face comes out about 50 wide.
constexpr float FaceSize = 72;
constexpr float FaceIcon = 48;
constexpr float RimWidth = 5;
// Used for a production's inputs and also for the icon of a station's waiting train, so a change
// resizes both.
constexpr float InputSize = 46;
constexpr float SideButton = 60;
constexpr float BadgeSize = 30;
constexpr float TagHeight = 28;
constexpr float ArrowSize = 60;
constexpr float Spacing = 5;
constexpr float BadgeIconShare = 0.66f;
/// How far a badge or bubble stands out from a face's corner.
constexpr float Overhang = 7;

// From the point that a marker is pinned to, up to its face.
constexpr float BuildingClearance = 50;
constexpr float TrainClearance = 30;

// The offset of each further bubble while a city's stack is closed. CityVC adds its fanning on top
// of it.
constexpr Vec2 QuestStackStep{13, 9};
// ColorStationVC shows segment i once less than i + 1 is left, so ten segments cover the last ten
// units of the countdown.
constexpr int CountdownSegments = 10;
constexpr float SegmentSize = 16;
constexpr float TipDrop = 150;

constexpr Color StockFill = Color::Hex(0xc4e8c9);
constexpr Color SpecialFace = Color::Hex(0xfff0c2);
constexpr Color CityRim = Color::Hex(0xf08a24);

/// Nudges a tutorial's arrow towards what it points at.
class Bobbing final : public Component {
    static constexpr float Reach = 6;
    static constexpr float Rate = 6;

    void OnEnable() override { _bob.Restart(); }
    // This overwrites the widget's vertical position, so the component belongs on a widget that is
    // placed by a parent, as TutorialPointer arranges it.
    void OnUpdate() override { Object().Get<Widget>().Position.y = Reach * _bob.Advance(); }

    Bob _bob{Rate};
};

/// Outside the parent, beyond that edge of it.
Layout Beyond(const Layout& widget, const Vec2& edge, float distance = Spacing) {
    // Turns an anchor into a direction away from the centre: the right edge (1, 0.5) gives (1, 0),
    // so the widget moves right by the distance. The pivot is the mirrored anchor (0, 0.5), which
    // makes the widget grow outwards from there.
    return widget.At(edge, (2.f * edge - 1.f) * distance).Pivot(1.f - edge);
}

// Hovering is told the same height that the root is given, because it turns the clearance into a
// pivot by dividing by it. A clearance of 50 over a face of 72 gives a pivot of about -0.69, which
// holds the face 50 units above its point.
Layout Root(SceneObject& object, float clearance) {
    object.Add<ScreenSizeTypeChanger>(BaseScale);
    object.Add<Hovering>(clearance, FaceSize, GameCanvasVC::HudHeight);
    return Layout(object).Size(FaceSize, FaceSize);
}

// Call it once the widget has its background, since the button takes the widget's panel as its
// face.
Layout RoundButton(const Layout& disc) {
    disc.Attach<Button>().Face = disc.Get<Panel>();
    return disc;
}

Layout Rim(const Layout& face, std::string name, const Color& color) {
    return face.Box(std::move(name), color, Theme::Round).Fill().Outline(RimWidth);
}

// A sign starts hidden, and whoever receives its handle has to switch it on. At the badge size of
// 30 its icon is just under 20 wide.
Layout Sign(const Layout& parent, std::string name, Sprite icon, const Color& color, float size) {
    const Layout sign = Disc(parent.Add(std::move(name)), size, color).Hidden();
    sign.Icon("Icon", std::move(icon), size * BadgeIconShare).Tint(Theme::OnAccent);
    return sign;
}

Layout Badge(const Layout& face, std::string name, Sprite icon, const Color& color, const Vec2& corner) {
    // The negative margin pushes the badge out past the corner instead of into the face.
    return Sign(face, std::move(name), std::move(icon), color, BadgeSize).Dock(corner, -Overhang);
}

Layout DispatchSign(const Layout& face) {
    return Badge(face, "Dispatchable", "ui/Play", Theme::Good, Anchor::TopRight).CatchPointer();
}

Layout Warning(const Layout& root) {
    return Badge(root, "Warning", "ui/Warning", Theme::Bad, Anchor::TopLeft);
}

/// A bubble across the lower rim of a face.
Layout Tag(const Layout& face, std::string name, const Color& color = Theme::Ink) {
    // Lowered by half its own height, so that the face's rim passes behind its middle and 14 units
    // hang below.
    return Bubble(face, std::move(name), TagHeight, color).At(Anchor::Bottom, {0, -TagHeight / 2});
}

Layout TutorialPointer(const Layout& target, std::string name, const Vec2& edge, float distance = 2 * Spacing) {
    // The holder keeps the arrow's place beside the target, while the arrow inside it bobs. With
    // both on one widget the bobbing would wipe out the distance.
    const Layout holder = Beyond(target.Add(std::move(name)).Size(ArrowSize, ArrowSize), edge, distance);
    const Layout arrow = holder.Icon("Rim", "ui/TutorialArrow", ArrowSize);
    // The same picture, smaller by a rim's width on each side, leaves the larger one showing as an
    // outline.
    arrow.Icon("Face", "ui/TutorialArrow", ArrowSize - 2 * RimWidth).Tint(Theme::Gold);
    arrow.Attach<Bobbing>();
    // Below its target the arrow has to point the other way.
    if (edge == Anchor::Bottom)
        arrow.Object().SetLocalEuler({0, 0, 180});
    return holder.IgnorePointer().Hidden();
}

void Cover(const Layout& button) {
    button.Box(ProductionVC::DISABLE_IMAGE, Theme::Dim, Theme::Round).Fill().Hidden();
}

void BuildOutputButton(SceneObject& object) {
    // The counter's builder makes this very object a disc, which gives RoundButton the panel that
    // it needs.
    auto& counter = ProductionRequiredResourceVC::Build(Layout(object), SideButton);
    auto& view = object.Add<SwitchDecompositorVC>(counter);
    RoundButton(Layout(object)).OnClick(view, [&view] { view.OnClick(); });
}

/// It comes out from behind the face.
Layout AddBuildButton(const Layout& root) {
    const Layout button = root.Row(ProductionVC::BUILD_BUTTON).Height(SideButton).Gap(Spacing);
    // The row starts at the centre of the face and runs to the right, so its first 36 units lie
    // behind the face.
    button.At(Anchor::Center).Pivot(Anchor::Left).Background(Theme::Accent, Theme::Round).Shadow();
    // Half a face and a gap, 46 in all, keep the icon clear of the part that the face covers.
    button->Padding = {.Left = FaceSize / 2 + 2 * Spacing, .Right = Theme::WideGap};
    button.Icon("Icon", "ui/Repair", BadgeSize).Tint(Theme::OnAccent);
    button.Text("Text").FontSize(Theme::HeadingText).Bold().OneLine().Tint(Theme::OnAccent);
    Cover(button);
    return RoundButton(button).Hidden();
}

CityVC::QuestBubble AddQuestBubble(const Layout& root, int index) {
    const Vec2 position = QuestStackStep * float(index);
    const Layout face = Disc(root.Add(fmt::format("Wish{}", index)), FaceSize).At(Anchor::Center, position);
    // Each new bubble goes behind those added before it, so the first quest stays on top of the
    // stack.
    face.CatchPointer().Object().MoveToFirstSibling();
    // Both the disc and its rim start out round, so each needs the card's radius for the two
    // outlines to match.
    Rim(face.Radius(Theme::CardRadius), "Rim", index == 0 ? CityRim : Theme::Muted).Radius(Theme::CardRadius);
    const Layout icon = face.Picture("Icon", {}, FaceIcon);
    const Layout count = Tag(face, "Count");
    return {.Background = face,
            .Icon = icon,
            .Count = count["Text"],
            .HiddenCount = index > 0 ? count : Handle<Widget>(),
            .InitialPosition = position};
}

std::vector<Handle<SceneObject>> AddCountdown(const Layout& alert) {
    std::vector<Handle<SceneObject>> segments;
    for (int i = 0; i < CountdownSegments; ++i) {
        // The last one shows first, so the ring fills clockwise from the top.
        const float angle = glm::radians(360.f * float(CountdownSegments - 1 - i) / CountdownSegments);
        // Sine for x and cosine for y measure the angle clockwise from the top. The radius is (72
        // + 16 + 5) / 2 = 46.5, so a segment 16 wide starts 2.5 outside the face. Segment 9 lies
        // at the top, and segment 8 is 36 degrees further on, at about (27, 38).
        const Vec2 place = Vec2(std::sin(angle), std::cos(angle)) * (FaceSize + SegmentSize + Spacing) / 2.f;
        const Layout segment = Disc(alert.Add("Segment"), SegmentSize).At(Anchor::Center, place);
        // The inset of 2.5 leaves a dot 11 wide inside a pale border.
        segment.Box("Dot", Theme::Bad, Theme::Round).Fill(RimWidth / 2);
        segments.push_back(segment);
    }
    return segments;
}

}

void ProductionVC::Build(SceneObject& object, TemplateRef outputButton) {
    const Layout root = Root(object, BuildingClearance);
    // The face's tag hangs 14 below it, so the inputs begin at 15.
    const Layout inputs = Beyond(root.Row("Inputs").Gap(Spacing), Anchor::Bottom, TagHeight / 2 + 1);
    // The distance of 12 clears the badge at the face's corner, which stands out by 7.
    const Layout outputs = Beyond(root.Row("Outputs").Gap(Spacing), Anchor::Right, Overhang + Spacing).Hidden();
    // Added before the face, so that the face hides the button's near end.
    const Layout build = AddBuildButton(root);

    const Layout face = RoundButton(Disc(root.Add(DISPATCH_BUTTON), FaceSize));
    const Layout filler = face.Box("Filler", StockFill, Theme::Round).Fill();
    Rim(face, "Rim", Theme::Line);
    const Layout progress = Rim(face, "Progress", Theme::Accent);
    // A radial fill lets a fraction of this second rim be drawn, over the plain one beneath it, as
    // a progress ring.
    progress.Get<Panel>().Fill = FillKind::Radial;
    const Layout icon = face.Picture("Icon", {}, FaceIcon);
    const Layout toll = face.Icon("Toll", "ui/Toll", FaceIcon - Spacing);
    // Larger than the face by 7, so the sign's edge stands out 3.5 all round.
    const Layout forbidden = face.Icon("Forbidden", "ui/Ban", FaceSize + Overhang).Tint(Theme::Bad);
    // Comes after the icons and before the counter and the fee, so it dims the icons and leaves
    // the numbers readable.
    Cover(face);
    const Layout counter = Tag(face, "Counter");
    // Sits in the same row after the count, so the two read as one figure, such as 3/10.
    const Layout capacity = counter.Text("Capacity", "/0").OneLine().Tint(Theme::Line);
    const Layout fee = Beyond(Bubble(face, "Fee", TagHeight, Theme::Gold), Anchor::Right);
    fee["Text"].Tint(Theme::Ink);

    object.Add<ProductionVC>(CounterLayout::Face(icon, counter, filler),
                             Parts{.ResourcesPanel = inputs,
                                   .DecompositorPanel = outputs,
                                   .DecompositionButtonPrefab = std::move(outputButton),
                                   .DispatchButton = face,
                                   .BuildButton = build,
                                   .BuildPriceText = build["Text"],
                                   .MarketLabelText = fee["Text"],
                                   .MaxValueText = capacity,
                                   .ProductionIcon = face,
                                   .ProgressBar = progress,
                                   .MainIcon = icon,
                                   .PaidDrivethroughIcon = toll,
                                   .ForbiddenCircle = forbidden,
                                   .MarketLabel = fee,
                                   .DispatchableIcon = DispatchSign(face),
                                   .OutsideOfSafeAreaWarning = Warning(root),
                                   .GamepadSelector = GamepadSelector::Build(root),
                                   .TutorialArrow = TutorialPointer(root, "Arrow", Anchor::Top),
                                   .TutorialDownArrow = TutorialPointer(root, "DownArrow", Anchor::Bottom, TagHeight),
                                   .Tooltip = object.Add<Tooltip>("TooltipProduces"),
                                   .Normal = {Theme::Card, StockFill, FillKind::FromBottom},
                                   .Special = {SpecialFace, Theme::Gold, FillKind::Radial}});
}

void CityVC::Build(SceneObject& object) {
    const Layout root = Root(object, BuildingClearance);
    // It must work on the place that Hovering has settled. Their update orders, 150 and 100,
    // ensure that, not the order of adding them.
    object.Add<RisesClear>();
    // Braced values are evaluated from left to right, so the bubbles are created from the first
    // quest to the last, which their stacking relies on.
    object.Add<CityVC>(Parts{.Quests = {AddQuestBubble(root, 0), AddQuestBubble(root, 1), AddQuestBubble(root, 2)},
                             .OutsideOfSafeAreaWarning = Warning(root),
                             .TutorialArrow = TutorialPointer(root, "Arrow", Anchor::Top, TagHeight),
                             .Tooltip = object.Add<Tooltip>("TooltipRequires")});
}

void ColorStationVC::Build(SceneObject& object) {
    // Half a building's clearance puts this face 25 units above its point.
    const Layout root = Root(object, BuildingClearance / 2);
    const Layout face = RoundButton(Disc(root.Add("DispatchButton"), FaceSize));
    const Layout color = face.Picture("Icon", {}, SideButton);

    const Layout outgoing = Beyond(face.Row("Outgoing").Pad(Spacing).Gap(0), Anchor::Right, Overhang).Hidden();
    outgoing.Background(Theme::Card, Theme::Round).Shadow().CatchPointer().Icon("To", "ui/ArrowRight");
    const Layout outgoingIcon = outgoing.Picture("Icon", {}, InputSize);
    // Hidden to agree with the reward of 0 that ColorStationVC starts from. Otherwise an unfilled
    // tag would show until the amount first changed.
    const Layout reward = Tag(face, "Reward").Hidden();
    // Holds the red rim and all the segments, so switching this one object shows or hides the
    // whole countdown.
    const Layout alert = root.Add("Alert").Fill().Hidden();
    Rim(alert, "Rim", Theme::Bad);

    object.Add<ColorStationVC>(Parts{.DispatchButton = face,
                                     .ColorIcon = color,
                                     .OutgoingIcon = outgoingIcon,
                                     .RewardText = reward["Text"],
                                     .Outgoing = outgoing,
                                     .Reward = reward,
                                     .Alert = alert,
                                     .DispatchableIcon = DispatchSign(face),
                                     .OutsideOfSafeAreaWarning = Warning(root),
                                     .GamepadSelector = GamepadSelector::Build(root),
                                     .GamepadButton = GamepadButtonView::Build(root, GamepadButton::A).Hidden(),
                                     .Segments = AddCountdown(alert),
                                     .Tooltip = object.Add<Tooltip>()});
}

void TrainVC::Build(SceneObject& object) {
    object.Add<GivesWay>();
    // The train's face, side buttons and selector all hang on this body, while Hovering moves the
    // root around it.
    const Layout body = Root(object, TrainClearance).Add("Body").Fill();
    const Layout face = RoundButton(Disc(body.Add("StopButton"), FaceSize - Spacing));
    Rim(face, "Rim", Theme::Ink);
    const Layout cargo = face.Picture("Icon", {}, FaceIcon - Spacing);
    const Layout color = face.Picture("Color", {}, SideButton - Spacing);
    const Layout reward = Tag(face, "Reward");
    // Only the look is made here. The place beside the body and the button itself follow where the
    // parts are filled in, and the tutorial arrows become children of these signs, so they cannot
    // show while their button is hidden.
    const Layout resume = Sign(body, "ResumeButton", "ui/Play", Theme::Good, SideButton + Spacing);
    const Layout reverse = Sign(body, "ReverseButton", "ui/Reverse", Theme::Accent, SideButton + Spacing);
    const Layout selector = GamepadSelector::Build(body);
    // A child of the selector, so the button's picture appears only together with the highlight.
    GamepadButtonView::Build(selector, GamepadButton::A);

    object.Add<TrainVC>(
        Parts{.Body = body,
              .MarkerButton = face,
              .ResumeButton = RoundButton(Beyond(resume, Anchor::Right, 2 * Spacing)),
              .ReverseButton = RoundButton(Beyond(reverse, Anchor::Left, 2 * Spacing)),
              .Face = face,
              .ResourceIcon = cargo,
              .ColorIcon = color,
              .Reward = reward["Text"],
              .StopSign = Badge(face, "StopSign", "ui/Pause", Theme::Ink, Anchor::TopRight),
              .GamepadSelection = selector,
              .Arrows = {TutorialPointer(body, "Arrow", Anchor::Top), TutorialPointer(resume, "Arrow", Anchor::Top),
                         TutorialPointer(reverse, "Arrow", Anchor::Top)},
              .NormalColor = Theme::Card,
              .SpecialColor = SpecialFace});
}

void AddMarkerTemplates(UIPrefabs& prefabs) {
    // The production's template captures this pointer by value, which keeps the output button's
    // template alive after this function returns.
    const auto outputButton = std::make_shared<ObjectTemplate>("OutputButton", BuildOutputButton);
    prefabs.ProductionVC = std::make_shared<ObjectTemplate>(
        "ProductionMarker", [outputButton](SceneObject& object) { ProductionVC::Build(object, outputButton); });
    // The same builder makes the output buttons at 60, so a change to it affects both.
    prefabs.ProductionRequiredResourceVC = std::make_shared<ObjectTemplate>(
        "Input", [](SceneObject& object) { ProductionRequiredResourceVC::Build(Layout(object), InputSize); });
    prefabs.CityVC = std::make_shared<ObjectTemplate>("CityMarker", CityVC::Build);
    prefabs.ColorStationVC = std::make_shared<ObjectTemplate>("ColorStationMarker", ColorStationVC::Build);
    prefabs.TrainVC = std::make_shared<ObjectTemplate>("TrainMarker", TrainVC::Build);
}

void FurnishMarkers(GameCanvasVC& canvas) {
    canvas.ProductionsLayer->Add<UISorter>();
    // True disables all production markers at once, and false restores them all.
    TrackTools::CoverProductions.Subscribe(canvas, [](bool covered) {
        covered ? ProductionVC::SetAllProductionVCDisable() : ProductionVC::ResetAllProductionVC();
    });

    const Layout tip = Layout(*canvas.TipsLayer).Pill("Tip").Dock(Anchor::Top, TipDrop).IgnorePointer().Hidden();
    // Transparent as well as hidden, so switching it on shows nothing until its opacity is raised.
    tip->Opacity = 0;
    tip.Attach<GivesWay>();
    tip.Icon("Icon", "ui/Info").Tint(Theme::Accent);
    // The text is created in this call, after the icon, and so follows it in the row.
    canvas.TipVC = tip.Attach<TipVC>(tip.Text("Text").OneLine());
}

}
