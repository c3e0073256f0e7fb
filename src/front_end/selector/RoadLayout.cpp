/*
 * Builds the level selector's scene in code: BuildRoad makes the camera and sun, a road of pieces
 * stacked along y, and the templates from which the selector makes its panels and icons, and hands
 * them over in selector.View. Trees and train come later: when RoadBuilt brings the list of
 * panels, the subscriber plants the woods, as these depend on each panel's Roadside. Panels and
 * empty pieces use the same Step and AddTrack, so the railway runs through both without a break.
 */
#include "front_end/selector/RoadLayout.h"

#include <algorithm>
#include <map>

#include "front_end/FrontEndLayout.h"
#include "front_end/Scenery.h"
#include "front_end/selector/LevelPanel.h"
#include "front_end/selector/LevelSelectorInput.h"
#include "front_end/selector/LoadLevelsPackBtn.h"
#include "localisation/Locale.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/pointer/PointerRouter.h"

namespace Branwick::inline Menu {
namespace {

// The road runs up the y axis and is seen from +x, so z is the screen's right.
constexpr float Step = 1.6f;
constexpr float PanelLeft = -2, PanelRight = 3.5f;
constexpr float TrackZ = -2.5f;
constexpr float ViewHeight = 7.2f;
constexpr float Lens = 5;
constexpr float UnitsPerCanvasUnit = 0.01f;
constexpr float IconWidth = 1.6f, IconHeight = 1.3f;
constexpr float DeepestHiddenByPlinth = 0.25f;
constexpr int EndPieces = 4;
// Road below the first level: more than any screen sees, since the camera rises with a lens that a narrow screen
// widens, and as much as a screen three times as tall as it is wide would see without that.
constexpr int StartPieces = 12;
constexpr int ColumnsOfTrees = 7;

// Repeats count as weight: oak stands twice among eight, so it comes up a quarter of the time.
constexpr const char* Trees[]{"oak", "birch", "pine", "spruce", "oak", "bush", "autumn_oak", "boulder"};

Quat TowardsTheRoad() {
    return Facing(-Axis::Right);
}

/// Turns a model so that the camera sees its roofs and front, as in a level.
Quat Tilt() {
    // The inverse takes the model into the view of a camera pitched 34 and turned 145 degrees, and
    // TowardsTheRoad carries that view over to the road's camera.
    return TowardsTheRoad() * glm::inverse(FromEuler({34, 145, 0}));
}

SceneObject& AddStand(SceneObject& parent, const Vec3& position) {
    SceneObject& stand = parent.CreateChild("Stand");
    stand.SetLocalPosition(position);
    stand.SetLocalRotation(Tilt());
    return stand;
}

const MaterialRef& Plate() {
    static const MaterialRef material = MakeMaterial({.Shade = Shading::Unlit, .DoubleSided = true});
    return material;
}

void AddTrack(SceneObject& piece) {
    constexpr int Sleepers = 6;
    const auto band = [&](float z, float width, float share, float depth, std::uint32_t color) -> SceneObject& {
        SceneObject& plane = piece.CreateChild("Track");
        const RoadBand look{TrackZ + z - width / 2, TrackZ + z + width / 2, share, depth, Color::Hex(color)};
        look.BuildPlane(plane, Axis::Up * Step, Plate());
        return plane;
    };
    // Ballast, sleepers and rails lie almost in one plane; steps of 0.001 in depth keep them in
    // this order without flicker.
    band(0, 0.62f, 1, -0.009f, 0xcfc3a8);
    for (int i = 0; i < Sleepers; ++i) {
        SceneObject& sleeper = band(0, 0.46f, 0.4f / Sleepers, -0.008f, 0x9a7550);
        // The middles run from -0.667 to 0.667 in steps of 0.267, and the gap to the next piece's
        // first sleeper is the same, so the joints don't show. The shift is added, so as to keep
        // whatever position BuildPlane has set.
        sleeper.SetLocalPosition(sleeper.LocalPosition() + Axis::Up * (Step * ((i + 0.5f) / Sleepers - 0.5f)));
    }
    for (const float side : {-0.14f, 0.14f})
        band(side, 0.04f, 1, -0.007f, 0x66717f);
}

/// A wood on both sides of a piece of the road, the same at every visit: of those trees, or else of the usual ones.
void PlantTrees(SceneObject& piece, int seed, const std::vector<std::string>& kinds = {}) {
    // Every draw comes from this seed in a fixed order, so one draw added or moved changes the
    // whole wood.
    RandomSource random(seed);
    std::vector<std::string> trees = kinds;
    if (trees.empty())
        trees.assign(std::begin(Trees), std::end(Trees));
    for (const float start : {-3.3f, 4.f})
        for (int column = 0; column < ColumnsOfTrees; ++column) {
            // Columns go outwards from -3.3 and 4 to -7.8 and 8.5. A shift of up to 0.2 still
            // leaves the innermost at -3.1 and 3.8, clear of the track and of PanelRight.
            const float z = start + std::copysign(0.75f * column, start) + random.Range(-0.2f, 0.2f);
            const float y = random.Range(-0.5f, 0.5f) * Step;
            const std::string& tree = trees[random.Range(0, static_cast<int>(trees.size()))];
            if (random.Value() < 0.62f)
                Scenery::Place(AddStand(piece, {0.5f, y, z}), tree, {}, 0, random.Range(0.55f, 0.8f));
        }
}

SceneObject& AddEmptyPiece(SceneObject& road, float y) {
    SceneObject& piece = road.CreateChild("Piece");
    piece.SetPosition(Axis::Up * y);
    for (const RoadBand& band : BackgroundBands)
        band.BuildPlane(piece.CreateChild("Background"), Axis::Up * Step, Plate());
    AddTrack(piece);
    return piece;
}

/// Covers the middle of a piece of the road.
Layout AddFace(SceneObject& piece) {
    const Layout face(piece.CreateChild("Face"));
    // At 0.01 world units to a canvas unit this is 550 by 112, the space in which BuildPanel's
    // offsets are given.
    face.Size((PanelRight - PanelLeft) / UnitsPerCanvasUnit, Step * 0.7f / UnitsPerCanvasUnit);
    face.Object().SetLocalPosition({0, 0, (PanelLeft + PanelRight) / 2});
    face.Object().SetLocalRotation(TowardsTheRoad());
    face.Object().SetLocalScale(UnitsPerCanvasUnit);
    face.Attach<Canvas>().InWorld = true;
    return face;
}

TemplateRef StarTemplate(std::string name, Sprite icon, Color tint) {
    return std::make_shared<ObjectTemplate>(std::move(name), [=](SceneObject& object) {
        Image& image = Layout(object).Size(28, 28).Attach<Image>();
        image.Picture = icon;
        image.Tint = tint;
    });
}

// The parts arrive with what all panels share; this adds those that belong to the one object and
// moves the whole into its LevelPanel.
void BuildPanel(SceneObject& object, LevelPanel::Parts parts) {
    object.Add<BoxCollider>(Vec3(0, 0, (PanelLeft + PanelRight) / 2), Vec3(0.1f, Step * 0.8f, PanelRight - PanelLeft));
    SceneObject& rails = object.CreateChild("Rails");
    // Turns the object's own x axis down the road and its y axis towards the camera, so that the
    // collider's long side follows the road.
    rails.SetLocalRotation(Quat(glm::mat3(-Axis::Up, Axis::Right, Axis::Forward)));
    parts.RailsCollider = rails.Add<BoxCollider>(Vec3(0), Vec3(Step, 0.1f, 0.1f));
    parts.Background = object.CreateChild("Bands");
    parts.Icon = AddStand(object, {1, -0.16f, -0.55f});
    AddTrack(object);

    const Layout face = AddFace(object);
    parts.FaceCanvas = face.Object().Get<Canvas>();
    const Layout number = face.Box("Number", Theme::Ink, Theme::Round).Size(46, 46).At(Anchor::Left, {8, 0});
    parts.LevelNumber = number.Heading("Text").Tint(Theme::OnAccent);
    parts.CaptionText = face.Heading("Caption", Locale::Text("Level0"))
                            .FontSize(26)
                            .OneLine()
                            .Width(218)
                            .At(Anchor::Left, {252, 21})
                            .Attach<Localized>("Level0");
    parts.StarsPanel = face.Row("Stars").Gap(2).At(Anchor::Left, {250, -22});

    const Layout arrow = face.Box("Arrow", Theme::Accent, Theme::Round).Size(60, 60).Shadow().Dock(Anchor::Right);
    parts.Arrow = arrow;
    parts.ArrowImage = arrow.Icon("Icon", "ui/Play", 34).Tint(Theme::OnAccent);
    parts.Lock = face.Icon("Lock", "ui/Lock", 36).Tint(Theme::Ink.WithAlpha(0.4f)).Dock(Anchor::Right, 26);
    const Layout ratings = face.IconButton("Ratings", "ui/Chart", ButtonKind::Raised, 38).At(Anchor::Left, {418, -22});
    parts.RatingsButton = ratings;

    LevelPanel& panel = object.Add<LevelPanel>(std::move(parts));
    ratings.OnClick(panel, [&panel] { panel.OnTopClick(); });
}

/// Whatever its size, the model fills the panel's place for it, on a plinth of that palette colour or else of grass.
void BuildIcon(SceneObject& icon, const std::string& model, const std::string& ground) {
    const Bounds bounds = Scenery::BoundsOf(model);
    // The floor of 0.5 keeps a flat or tiny model from being blown up, and the divisions below
    // from a zero.
    const Vec3 size = glm::max(bounds.Size(), Vec3(0.5f));
    // The footprint's diagonal counts as its width, so the model fits however it is turned. One of
    // 3 by 4 and 2 high has a diagonal of 5: 1.6 / 5 = 0.32 is less than 0.975 / 2 = 0.49, so 0.32
    // is its scale.
    const float scale = std::min(IconWidth / glm::length(Vec2(size.x, size.z)), IconHeight * 0.75f / size.y);
    Scenery::Place(icon, ground.empty() ? "menuPlinth" : "menuPlinth lawn=" + ground);
    // A bridge or a dam reaches below the ground, and would hang out under the plinth.
    const float base = -bounds.Min.y * scale > DeepestHiddenByPlinth ? bounds.Min.y : 0;
    // At scale 0.32 a model that reaches 1 below the ground is past the limit of 0.25 and is
    // raised by 0.32 to stand on the plinth; one that reaches 0.5 sinks in by 0.16 and stays
    // there.
    const Vec3 foot{bounds.Center().x, base, bounds.Center().z};
    Scenery::Place(icon, model, -foot * scale, 0, scale);
}

/// One template for each model on each ground, so that the pool can hand the same icons out again.
const ObjectTemplate& IconPrefab(const std::string& model, const std::string& ground) {
    static std::map<std::pair<std::string, std::string>, std::unique_ptr<ObjectTemplate>> prefabs;
    static const ResetOnShutdown reset{[] { prefabs.clear(); }};
    std::unique_ptr<ObjectTemplate>& prefab = prefabs[{model, ground}];
    if (!prefab)
        prefab = std::make_unique<ObjectTemplate>(
            "Icon", [model, ground](SceneObject& icon) { BuildIcon(icon, model, ground); });
    return *prefab;
}

/// A train waits beside the furthest level that is open.
void Adorn(const std::vector<LevelPanel*>& panels) {
    for (int i = 0; i < std::ssize(panels); ++i)
        PlantTrees(panels[i]->Object(), i, panels[i]->Roadside);
    // Searched from the end, so closed levels further back don't matter; with none active there is
    // no train.
    const auto furthest = std::find_if(panels.rbegin(), panels.rend(), std::mem_fn(&LevelPanel::IsActive));
    if (furthest == panels.rend())
        return;
    SceneObject& train = (*furthest)->Object().CreateChild("Train");
    // Rolled to show its side, the train's body would lean off the rails; its middle is brought back over them.
    constexpr float RollShift = 0.11f;
    train.SetLocalPosition({0.5f, 0, TrackZ + RollShift});
    train.SetLocalRotation(AroundAxis(Axis::Up, 20) * Facing(Axis::Up, Axis::Right));
    Scenery::Place(train, "engine_2_1", {0, 0, 0.2f}, 0, 1.15f);
    Scenery::Place(train, "tender A=red B=wood", {0, 0, -0.6f}, 0, 1.15f);
    Scenery::Place(train, "earlyCoach A=green B=cream", {0, 0, -1.3f}, 0, 1.15f);
}

/// The road's end leads on to the next campaign.
void AddSignpost(SceneObject& piece) {
    const auto shown = std::ranges::find(Campaigns, LevelSelector::DLCName, &CampaignEntry::Name);
    // The last campaign leads round to the first, and so does a name that isn't in the list: end()
    // passes the same test, before shown[1] could read beyond it.
    const CampaignEntry& next = shown >= Campaigns.end() - 1 ? Campaigns.front() : shown[1];
    AddFace(piece)
        .TextButton("NextPack", Locale::Text(next.CaptionKey), ButtonKind::Raised, "ui/ArrowRight")
        .Dock(Anchor::Right, 30)
        .Width(255)
        .Attach<LoadLevelsPackBtn>(next.Name);
}

LevelSelectorCamera& AddCameraAndSun() {
    // The distance at which the lens takes in ViewHeight: 3.6 / tan(2.5 degrees) is about 82.5.
    // From so far away perspective nearly vanishes, and panels look alike at any height.
    const float distance = ViewHeight / 2 / std::tan(glm::radians(Lens / 2));
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({distance, Step * 1.05f, 0.05f});
    eye.SetRotation(TowardsTheRoad());
    Camera& camera = eye.Add<Camera>();
    camera.FieldOfView = Lens;
    // With Far, this draws only x from 4 down to -2. So short a range leaves enough depth
    // precision to part the track's thin layers, but cuts off whatever is placed outside it.
    camera.Near = distance - 4;
    camera.Far = distance + 2;
    camera.Background = BackgroundBands[2].Tint;
    eye.Add<ColliderPicker>();

    SceneObject& sun = SceneObject::Create("Sun");
    // Turned as the models are, so the light falls on them as from a sun at 48, 190 in a level.
    sun.SetRotation(Tilt() * FromEuler({48, 190, 0}));
    sun.Add<Light>().CastsShadows = false;
    LevelSelectorCamera& selectorCamera = eye.Add<LevelSelectorCamera>();
    selectorCamera.RoadDistance = distance;
    return selectorCamera;
}

}

void BuildRoad(LevelSelector& selector) {
    LevelSelector::Parts& view = selector.View;
    view.Camera = AddCameraAndSun();

    SceneObject& road = SceneObject::Create("Road");
    // Lies behind the panels as the camera sees it, at x -1 against 0, so a ray meets a panel
    // first and the road elsewhere.
    road.Add<BoxCollider>(Vec3(-1, 0, 0), Vec3(0.1f, 2000, 100));
    road.Add<LevelSelectorInput>(*view.Camera);
    view.Road = road;

    const LevelPanel::Parts shared{
        .PlateMaterial = Plate(),
        .StarPrefab = StarTemplate("Star", "brand/Star", Color::White()),
        .EmptyStarPrefab = StarTemplate("EmptyStar", "ui/Star", Theme::Ink.WithAlpha(0.3f)),
        .NotGetStarPrefab = StarTemplate("NoStar", "ui/StarEmpty", Theme::Ink.WithAlpha(0.35f)),
        .ReplaySprite = "ui/Replay"};
    view.PanelTemplate =
        std::make_shared<ObjectTemplate>("LevelPanel", [shared](SceneObject& object) { BuildPanel(object, shared); });
    view.IconPrefab = IconPrefab;

    std::vector<Handle<SceneObject>> start;
    for (int i = 1; i <= StartPieces; ++i)
        start.emplace_back(AddEmptyPiece(road, -Step * static_cast<float>(i)));
    for (int i = 0; i < EndPieces; ++i)
        view.EndRoadPanel.emplace_back(AddEmptyPiece(road, Step * i));
    AddSignpost(*view.EndRoadPanel.front());

    // The list start is copied, as the local one is gone when the event comes; view is part of the
    // selector that the subscription belongs to. The panels must not be empty, since front and
    // back are read.
    selector.RoadBuilt.Subscribe(selector, [&view, start](const std::vector<LevelPanel*>& panels) {
        Adorn(panels);
        for (int i = 0; i < StartPieces; ++i)
            PlantTrees(*start[i], -1 - 10 * i, panels.front()->Roadside);
        // Seeds -2 to -5 here, -1, -11 and on to -111 above, and 0 upwards in Adorn don't meet, so
        // no two pieces share a seed.
        for (int i = 0; i < EndPieces; ++i)
            PlantTrees(*view.EndRoadPanel[i], -2 - i, panels.back()->Roadside);
    });
}

}
