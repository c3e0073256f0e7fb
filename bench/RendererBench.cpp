// The renderer alone, on a stand-in for a busy level, and rays against its terrain.
#include "platform/backend/Window.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/casts/BoxCollider.h"

#include "scene/camera/HeadView.h"
#include "scene/terrain/TerrainObject.h"
#include "scene/terrain/WaterObject.h"
#include "support/IdleGraphicsDevice.h"
#include "support/scene/RollingCountry.h"

#include <benchmark/benchmark.h>

namespace Branwick {
namespace {

constexpr float FrameStep = 1.0f / 60;

/// Twelve triangles to a box.
MeshRef Stack(int boxes, const Vec3& size) {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < boxes; ++i) {
        const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(boxes);
        mesh->AddBox({0, size.y * share, 0},
                     size * Vec3(1 - share / 2, 1.0f / static_cast<float>(boxes), 1 - share / 2), {90, 150, 80});
    }
    return mesh;
}

class BusyCountry {
public:
    BusyCountry() {
        Random::Seed(1);
        ShapeRollingCountry(_model.TerrainModel);
        ShowTerrain(_model);
        SceneObject::Create("Water").Add<WaterObject>(Vector2I(72, 72)).Object().SetPosition({36, -0.25f, 36});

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
    ~BusyCountry() { Runtime::Shutdown(); }

    void DrawFrame(bool panning) {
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
BENCHMARK(RendererSoftware)
    ->ArgName("panning")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace Branwick
