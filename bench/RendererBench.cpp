// The renderer alone, on a stand-in for a busy level, and rays against its terrain.
#include "platform/backend/Window.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/casts/BoxCollider.h"
#include "platform/render/pipeline/Batch.h"
#include "platform/render/pipeline/ShadowDepths.h"
#include "platform/render/pipeline/SunOrder.h"

#include "scene/camera/HeadView.h"
#include "scene/terrain/TerrainObject.h"
#include "scene/terrain/WaterObject.h"
#include "support/IdleGraphicsDevice.h"
#include "support/scene/RollingCountry.h"

#include <benchmark/benchmark.h>

namespace Branwick {
namespace {

// Measures drawing and ray casting on a made-up landscape, and the sorting of triangles by
// sunlight on a grid of its own. BusyCountry builds the landscape and its camera, and DrawFrame
// moves the cars before stepping the runtime, so that no two successive frames are alike. The
// drawing benchmarks create their device or window before the country, so it outlives the scene,
// and run some frames untimed first.
constexpr float FrameStep = 1.0f / 60;

/// Twelve triangles to a box.
MeshRef Stack(int boxes, const Vec3& size) {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < boxes; ++i) {
        // The height of the middle of box i, as a share of the whole. Five boxes give 0.1, 0.3,
        // 0.5, 0.7 and 0.9, each a fifth of the height, with widths shrinking from 0.95 to 0.55 of
        // the full size.
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(boxes);
        mesh->AddBox({0, size.y * share, 0},
                     size * Vec3(1 - share / 2, 1.0f / static_cast<float>(boxes), 1 - share / 2), {90, 150, 80});
    }
    return mesh;
}

class BusyCountry {
public:
    BusyCountry() {
        // Scatter draws its positions from this generator, so a fixed seed gives the same layout
        // in every run.
        Random::Seed(1);
        ShapeRollingCountry(_model.TerrainModel);
        ShowTerrain(_model);
        SceneObject::Create("Water").Add<WaterObject>(Vector2I(72, 72)).Object().SetPosition({36, -0.25f, 36});

        // Objects of a kind share one mesh. A tree has 60 triangles, a piece of track 96 and a car
        // 300, so the 2000 trees alone make 120,000.
        const MeshRef tree = Stack(5, {0.6f, 1, 0.6f}), track = Stack(8, {1, 0.08f, 0.4f}),
                      car = Stack(25, {0.8f, 0.4f, 0.4f});
        for (int i = 0; i < 2000; ++i)
            Scatter(tree, 0).Add<BoxCollider>();
        for (int i = 0; i < 300; ++i)
            Scatter(track, 14).Get<MeshRenderer>().CastsShadows = false;
        for (int i = 0; i < 48; ++i)
            _cars.push_back(&Scatter(car, 18));
        for (int i = 0; i < 8; ++i)
            _cars[i]->Add<ParticleEmitter>(ParticleSettings{.Rate = 10});

        Eye.FieldOfView = HeadView::FieldOfView;
        Eye.Object().SetPosition(HeadView::Fit(72, HeadView::WideFrame, Eye.Aspect()).Head);
        Eye.Object().SetRotation(HeadView::Rotation());
    }
    // The body runs before the members are destroyed, so _model is still there while the scene
    // showing it shuts down.
    ~BusyCountry() { Runtime::Shutdown(); }

    void DrawFrame(bool panning) {
        // Even frames add 0.05 and odd ones take it back, so nothing drifts however many frames
        // run. The camera shares the sway when panning, and then the cars keep their place
        // relative to it.
        const Vec3 sway = Axis::Right * (_frame++ % 2 == 0 ? 0.05f : -0.05f);
        for (SceneObject* car : _cars)
            car->SetPosition(car->Position() + sway);
        if (panning)
            Eye.Object().SetPosition(Eye.Object().Position() + sway);
        Runtime::StepFrame(FrameStep, true);
    }

    Camera& Eye = SceneObject::Create("Camera").Add<Camera>();

private:
    static SceneObject& Scatter(const MeshRef& mesh, float margin) {
        SceneObject& object = SceneObject::Create("Thing");
        object.SetPosition({Random::Range(margin, 72 - margin), 0, Random::Range(margin, 72 - margin)});
        return object.Add<MeshRenderer>(mesh).Object();
    }

    BWModel _model;
    std::vector<SceneObject*> _cars;
    int _frame = 0;
};

void TerrainRay(benchmark::State& state) {
    const BusyCountry country;
    // The time includes picking the random point and making the ray, not just the cast.
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(
            CastRay(country.Eye.ViewportRay({Random::Value(), Random::Value()}), Unlimited, TerrainObject::LayerMask));
}
BENCHMARK(TerrainRay)->Unit(benchmark::kMicrosecond);

void RendererDrawList(benchmark::State& state) {
    const IdleGraphicsDevice device;
    BusyCountry country;
    for (int i = 0; i < 60; ++i)
        country.DrawFrame(false);
    for ([[maybe_unused]] auto round : state)
        country.DrawFrame(false);
}

void RendererSoftware(benchmark::State& state) {
    Window window("Benchmark", Window::Kind::Offscreen);
    BusyCountry country;
    const auto frame = [&] {
        country.DrawFrame(state.range(0) != 0);
        window.Present();
        window.Finish();
    };
    for (int i = 0; i < 10; ++i)
        frame();
    for ([[maybe_unused]] auto round : state)
        frame();
    state.counters["calls"] = Graphics::Statistics().DrawCalls;
    state.counters["triangles"] = Graphics::Statistics().Triangles;
}
BENCHMARK(RendererDrawList)->Unit(benchmark::kMillisecond);
// Wall time is the measure, while the CPU time shown beside it covers all threads of the process.
BENCHMARK(RendererSoftware)
    ->ArgName("panning")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

/// Sorting 40,000 triangles of ground by the sun on them, under a map of 2,048 texels a side with a caster on every
/// other square of 32 texels, so that most are near one.
void SunSorting(benchmark::State& state) {
    constexpr int MapSide = 2048, TileSide = 4, Tiles = MapSide / TileSide, Cells = 141;
    std::vector<std::uint16_t> nearest(Tiles * Tiles, 0xffff), farthest(Tiles * Tiles, 0xffff);
    for (int y = 0; y < Tiles; ++y)
        for (int x = 0; x < Tiles; ++x)
            if ((x / 8 + y / 8) % 2 == 0)
                nearest[y * Tiles + x] = farthest[y * Tiles + x] = 20000;
    const ShadowDepths depths(MapSide, TileSide, std::move(nearest), std::move(farthest));
    Batch ground;
    for (int z = 0; z <= Cells; ++z)
        for (int x = 0; x <= Cells; ++x)
            ground.Vertices.push_back({{x, 0, z}, {0, 127, 0, 0}, {}, {}});
    for (int z = 0; z < Cells; ++z) {
        for (int x = 0; x < Cells; ++x) {
            // A row holds Cells + 1 = 142 vertices, so the cell at x = 1, z = 1 starts at 143 and
            // gives the triangles 143, 144, 285 and 144, 286, 285. All cells together make 39,762.
            const auto at = static_cast<std::uint32_t>(z * (Cells + 1) + x);
            ground.Indices.insert(ground.Indices.end(),
                                  {at, at + 1, at + Cells + 1, at + 1, at + Cells + 2, at + Cells + 1});
        }
    }
    // The sun halfway up, the map a little larger than the ground.
    const Mat4 toMap = glm::translate(Mat4(1.0f), Vec3(0.02f, 0.02f, 0.2f)) *
                       glm::scale(Mat4(1.0f), Vec3(1.0f / 150, 1.0f / 150, 0.003f)) *
                       glm::rotate(Mat4(1.0f), glm::radians(-45.0f), Vec3(1, 0, 0));
    // The direction has to agree with the rotation in toMap, which turns it to negative z, so that
    // depth falls towards the sun. The matrix rotates, then scales, then shifts: the ground lands
    // at about 0.02 to 0.96 across, 0.02 to 0.69 up and 0.2 to 0.5 in depth, inside the map.
    const ShadowLookUp lookUp{toMap, MapSide, glm::normalize(Vec3(0, 1, -1)), 0.1f, 0};
    for ([[maybe_unused]] auto round : state)
        benchmark::DoNotOptimize(SortBySunlight(ground, lookUp, depths));
    state.counters["triangles"] = static_cast<double>(ground.Indices.size() / 3);
}
BENCHMARK(SunSorting)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Branwick
