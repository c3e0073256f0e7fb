/*
 * Builds the main menu's backdrop in two stages. The constructor makes what needs no models:
 * camera, sun, ground, track, and an empty stand with an aiming point for each landmark. Furnish
 * runs later, through Scenery, and puts the models on those stands, then adds props, trees, the
 * train and the seasonal decorations. The tables at the top hold the arrangement, and the
 * landmarks' model names double as the names by which Furnish finds the stands.
 */
#include <algorithm>
#include <span>

#include "front_end/Scenery.h"
#include "front_end/menu/Diorama.h"
#include "front_end/menu/Island.h"
#include "front_end/menu/MenuCamera.h"
#include "front_end/menu/MenuDecoration.h"
#include "front_end/menu/SoundAnimationSynchronizer.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"

namespace Branwick::inline Menu {
namespace {

using Island::SeaLevel;

/// The lens the island is framed with, on a screen of that shape or wider.
constexpr float MenuFieldOfView = 30;
constexpr float MenuAspect = 1.75f;

struct Prop {
    const char* Model;
    Vec3 Position;
    float Yaw = 150;
    float Scale = 1;
};

/// In the order of Diorama::Landmark.
constexpr Prop Landmarks[]{
    {"town_station", {-4.2f, 0, 1.1f}, 200, 0.85f},
    {"colour_station_b", {-2.9f, 0, -3.6f}, 122, 0.62f},
    {"castle", {2.9f, 0, 3}, 155, 0.85f},
    {"windmill", {4.7f, 0, 0.2f}, 205, 1.15f},
    {"sailboat", {8.8f, SeaLevel, -5.5f}, 70, 1.5f},
    {"dock_crane", {-6.7f, 0, -4.3f}, 200, 1.1f},
    {"lighthouse", {-3.9f, 0, -7.1f}, 150, 1.05f},
    {"steamer", {6.6f, SeaLevel, -8.5f}, 75, 1.3f},
};

constexpr Prop Props[]{
    {"peak", {-0.5f, 0, 6.7f}, 20, 1.75f},
    {"peak", {1.5f, 0, 7.1f}, 140, 1.25f},
    {"peak", {-2.1f, 0, 7.2f}, 260, 1.1f},
    {"stonePortal", {2.3f, 0, 6.3f}, 22, 1.6f},
    {"stonePortal", {-2.6f, 0, 6.2f}, 155, 1.6f},
    {"city_2", {-0.4f, 0, 0.6f}, 160, 0.95f},
    {"wheat_field", {3.4f, 0, -1.3f}, 160, 0.75f},
    {"haystack", {5, 0, -1.5f}},
    {"haystack", {5.4f, 0, 1.6f}},
    {"cottage", {-0.6f, 0, -3.4f}, 160},
    {"white_cottage", {-0.7f, 0, -5}, 230},
    {"water_tower", {-5, 0, -1.9f}},
    {"sheep", {7.9f, 0, 0.6f}, 100, 1.2f},
    {"sheep", {8.1f, 0, -0.5f}, 200, 1.2f},
    {"cow", {7.6f, 0, 2.4f}, 230},
    {"balloon", {7, 0.4f, 6.5f}, 0, 1.15f},
    {"boulder", {-9.6f, SeaLevel, -5.4f}, 0, 1.3f},
    {"boulder", {10.6f, SeaLevel, 3.4f}, 70, 1.5f},
    {"sailboat A=yellow", {-10.5f, SeaLevel, 8}, 250, 1.2f},
};

constexpr Prop NewYear[]{
    {"christmas_tree", {-2.2f, 0, -7.7f}, 150, 1.2f}, {"gifts", {-1.4f, 0, -8}}, {"snowman", {-0.5f, 0, -7.9f}, 170}};
constexpr Prop Halloween[]{{"jack_o_lantern", {-2.2f, 0, -7.7f}, 170, 1.3f},
                           {"jack_o_lantern", {-1.3f, 0, -7.9f}, 200},
                           {"scarecrow", {-0.5f, 0, -7.9f}, 170}};

// A draw gives each entry the same chance, so oak, listed twice, comes up in 2 of 8.
constexpr const char* Trees[]{"oak", "oak", "birch", "pine", "bush", "blossom_tree", "autumn_oak", "red_flowers"};
constexpr int TreeAttempts = 900;

// Length is measured before Island::TrainScale is applied.
struct Car {
    const char* Model;
    float Length;
};
constexpr Car Cars[]{{"engine_2_1", 0.88f},
                     {"tender A=red B=wood", 0.53f},
                     {"earlyCoach A=green B=cream", 0.71f},
                     {"earlyCoach A=blue B=cream", 0.71f},
                     {"flatWagon load=logs", 0.71f},
                     {"tankWagon A=yellow B=white", 0.71f}};
constexpr float LapTime = 21;
constexpr int KeysPerLap = 120;
constexpr float EngineVolume = 0.3f;

void PlaceAll(SceneObject& parent, std::span<const Prop> props) {
    for (const Prop& prop : props)
        Scenery::Place(parent, prop.Model, prop.Position, prop.Yaw, prop.Scale);
}

void PlantTrees(SceneObject& island) {
    struct Clearing {
        Vec3 Centre;
        float Radius;
    };
    std::vector<Clearing> taken;
    // The New Year props keep their ground free on any day. The Halloween ones stand on nearly the
    // same spots and so rely on these clearings; moving them elsewhere means adding them here.
    for (const std::span<const Prop> props : {std::span<const Prop>(Landmarks), {Props}, {NewYear}})
        for (const Prop& prop : props) {
            const Vec3 size = Scenery::BoundsOf(prop.Model).Size() * prop.Scale;
            // Half the longer side on the ground plus a margin: a model 2 by 3 after scaling gets
            // a radius of 1.5 + 0.3 = 1.8. Being a circle, it needs no regard for yaw.
            taken.push_back({prop.Position, std::max(size.x, size.z) * 0.5f + 0.3f});
        }

    // The fixed seed gives the same wood each time. One more or one fewer draw in the loop changes
    // every tree after it.
    RandomSource random(4);
    for (int i = 0; i < TreeAttempts; ++i) {
        const Vec3 place{random.Range(-9.f, 9.f), 0, random.Range(-9.f, 9.f)};
        const auto covers = [&](const Clearing& clearing) {
            return glm::distance(place, clearing.Centre) < clearing.Radius;
        };
        // A place must be well inland, clear of the track and outside every circle taken so far.
        // Failed attempts are simply dropped, so TreeAttempts is an upper limit, not the number of
        // trees.
        if (!Island::IsInland(place, 0.35f) || Island::DistanceToTrack(place) < 0.95f ||
            std::ranges::any_of(taken, covers))
            continue;
        const char* tree = Trees[random.Range(0, static_cast<int>(std::size(Trees)))];
        const float yaw = random.Range(0.f, 360.f);
        // Beyond z = 3, the side away from the camera, only pine and spruce grow, and the tree
        // drawn above goes unused.
        Scenery::Place(island, place.z > 3 ? (i % 2 ? "pine" : "spruce") : tree, place, yaw, random.Range(0.8f, 1.2f));
        // Later trees must keep 0.75 away from this one.
        taken.push_back({place, 0.75f});
    }
}

void AddTrain(SceneObject& island) {
    // Created inactive and switched on at the end, once the clip and the sound have been set up.
    SceneObject& train = island.CreateChild("Train", false);
    const auto lap = std::make_shared<AnimationClip>(AnimationClip{.Length = LapTime, .Loops = true});
    float front = Island::TrackLength() * 0.7f;
    for (const Car& car : Cars) {
        // The cars are strung backwards from `front`, each placed by its middle. Before scaling,
        // the engine's middle lies 0.88 / 2 = 0.44 behind the front, and the tender's 0.88 + 0.53
        // / 2 = 1.145.
        const float middle = front - car.Length * Island::TrainScale / 2;
        front -= car.Length * Island::TrainScale;
        Scenery::Place(train, car.Model, {}, 0, Island::TrainScale, true);

        // Both tracks name their car by its model text, so no two entries of Cars may have the
        // same text; the two coaches differ in colour.
        ClipTrack places{car.Model, ClipChannel::Position}, headings{car.Model, ClipChannel::Rotation};
        // Runs to KeysPerLap inclusive: the 121st key, at 21 seconds, lies one whole track length
        // after the first and closes the loop. Keys are 21 / 120 = 0.175 seconds apart.
        for (int key = 0; key <= KeysPerLap; ++key) {
            const float share = static_cast<float>(key) / KeysPerLap;
            const float distance = middle + share * Island::TrackLength();
            places.Values.Keys.push_back({share * LapTime, Island::TrackPoint(distance) + Axis::Up * Island::RailHead});
            headings.Values.Keys.push_back({share * LapTime, {0, Island::TrackHeading(distance), 0}});
        }
        lap->Tracks.insert(lap->Tracks.end(), {places, headings});
    }
    train.Add<ClipPlayer>(std::vector<ClipRef>{lap});
    SoundPlayer& sound = train.Add<SoundPlayer>();
    sound.SetClip(SoundClip::Load("Engine2"));
    sound.SetLoops(true);
    sound.SetVolume(EngineVolume);
    train.Add<SoundAnimationSynchronizer>();
    train.SetActive(true);
}

void AddDecoration(SceneObject& island, std::string name, std::span<const Prop> props, int month, int day) {
    SceneObject& decoration = island.CreateChild(std::move(name));
    PlaceAll(decoration, props);
    decoration.Add<MenuDecoration>(month, day);
}

// Needs the model registry, as PlantTrees measures the models. The landmarks go in at the origin
// of their stands, which already have the position, so that the stand's bounce moves the model
// too.
void Furnish(SceneObject& island) {
    for (const Prop& landmark : Landmarks)
        Scenery::Place(*island.FindChild(landmark.Model), landmark.Model, {}, landmark.Yaw, landmark.Scale);
    PlaceAll(island, Props);
    PlantTrees(island);
    AddTrain(island);
    AddDecoration(island, "NewYear", NewYear, 1, 1);
    AddDecoration(island, "Halloween", Halloween, 10, 31);
}

void AddCameraAndSun() {
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({0, 20.5f, -28});
    eye.LookAt({0, 0, -1});
    Camera& camera = eye.Add<Camera>();
    // The point looked at is about 34 away from the eye, well between the two planes; moving the
    // camera means checking them again.
    camera.Near = 15;
    camera.Far = 70;
    camera.Background = Island::SeaColor;
    eye.Add<MenuCamera>();
    // On a narrow screen the lens opens as far as it takes to see the island as wide as a wide screen does, which keeps
    // it between the menu's two columns, also on a phone held upright.
    const auto fit = [&camera] {
        // Half the visible width at distance 1, tan(15°) × 1.75 = 0.469. A square screen needs 2 ×
        // atan(0.469), about 50 degrees, to show as much; from an aspect of 1.75 upwards the 30
        // degrees stand.
        const float across = std::tan(glm::radians(MenuFieldOfView / 2)) * MenuAspect;
        camera.FieldOfView = std::max(MenuFieldOfView, glm::degrees(2 * std::atan(across / camera.Aspect())));
    };
    Screen::Resized.Subscribe(camera, fit);
    // The subscription covers only later changes of size, so the first fit is made by hand.
    fit();

    SceneObject& sun = SceneObject::Create("Sun");
    sun.SetEuler({48, 50, 0});
    sun.Add<Light>().ShadowArea = Bounds{{-12, SeaLevel, -12}, {12, 6, 12}};
}

ClipRef Bounce() {
    constexpr auto Smooth = KeyBlend::Smooth;
    // Rises by a fifth in 0.35 seconds and settles in 0.45. It ends at the scale it began with, so
    // it can loop without a jump.
    const ClipTrack stretch{.Channel = ClipChannel::Scale,
                            .Values = {{0, Vec3(1), Smooth}, {0.35f, {1.06f, 1.2f, 1.06f}, Smooth}, {0.8f, Vec3(1)}}};
    return std::make_shared<AnimationClip>(AnimationClip{.Length = 0.8f, .Loops = true, .Tracks = {stretch}});
}

}

Diorama::Diorama() {
    AddCameraAndSun();
    SceneObject& island = SceneObject::Create("Diorama");
    for (const MeshRef& mesh : {Island::Ground(), Island::Track()})
        island.CreateChild("Ground").Add<MeshRenderer>(mesh).AlwaysScenery = true;

    for (const Prop& landmark : Landmarks) {
        SceneObject& stand = island.CreateChild(landmark.Model);
        stand.SetPosition(landmark.Position);
        stand.Add<ClipPlayer>(std::vector{Bounce()}, false);
        // Filled in the order of Landmarks, because Target uses the enum's value as the index. An
        // entry moved in one must be moved in the other.
        _targets.push_back(&stand.CreateChild("Target"));
        _targets.back()->SetLocalPosition(Axis::Up * 0.5f);
    }
    // The capture refers to the scene object itself and not to the local name, so it still holds
    // when Furnish is called after the constructor has returned.
    island.Add<Scenery>([&island] { Furnish(island); });
}

}
