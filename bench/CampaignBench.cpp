// Every level of the campaigns, as it starts: what opening it and drawing a frame of it cost.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/backend/Window.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/io/Files.h"
#include "platform/render/Graphics.h"
#include "scene/camera/HeadView.h"
#include "support/IdleGraphicsDevice.h"
#include "support/Player.h"
#include "support/app/CampaignLevels.h"
#include "support/app/GameTest.h"
#include "track_input/camera/MovableCamera.h"

namespace Branwick {
namespace {

// Times how campaign levels open and draw, one run per level index. The three benchmarks share
// MeasureLevel, which opens the level, clicks Start, runs untimed warm-up frames and then the
// timed ones, and reports the opening time as a counter of its own. They differ in how a frame is
// presented and whether the camera pans. Each sets up its device or window first, so that it is
// there when the level opens and outlives the game.
constexpr int WarmUpFrames = 10, MeasuredFrames = 20;

class CampaignGame final : public GameTest {
public:
    // No test runner drives this fixture, so its destructor does the tearing down, when
    // MeasureLevel returns.
    ~CampaignGame() override { TearDown(); }

private:
    void TestBody() override {}
};

template <class Action>
double SecondsOf(Action action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Moves the level's camera to and fro, as a drag would.
void PanStep(int step) {
    constexpr float StepLength = 0.15f;
    constexpr int StepsEachWay = 10;
    MovableCamera& camera = *Scenes::FindAll<MovableCamera>().front();
    // Steps 0 to 9 go right and 10 to 19 go left, so 20 measured frames make one trip out and
    // back, 1.5 each way if nothing limits the camera.
    camera.Move(HeadView::Right() * (step / StepsEachWay % 2 == 0 ? StepLength : -StepLength), false);
}

/// The argument is the level's place among all levels; the label names it.
void MeasureLevel(benchmark::State& state, const std::function<void()>& present, bool panning = false) {
    int step = 0;
    const CampaignGame game;
    const std::vector<CampaignLevel> levels = CampaignLevel::All();
    const CampaignLevel& level = levels.at(state.range());
    const LevelBytes bytes = level.Bytes();
    state.SetLabel(level.Name());
    state.counters["start_ms"] = 1000 * SecondsOf([&] { GameTest::OpenLevel({.Level = bytes, .Bundle = "bench"}); });
    Player::Click("Start");

    int calls = 0, triangles = 0;
    const auto frame = [&] {
        Runtime::StepFrame(GameTest::FrameStep, true);
        present();
        // The highest count of any frame is kept, warm-up included, so the calls and triangles
        // reported may come from different frames.
        calls = std::max(calls, Graphics::Statistics().DrawCalls);
        triangles = std::max(triangles, Graphics::Statistics().Triangles);
    };
    for (int i = 0; i < WarmUpFrames; ++i)
        frame();
    for ([[maybe_unused]] auto round : state) {
        if (panning)
            PanStep(step++);
        frame();
    }
    // With FRAME_PICTURES naming a folder, the last frame is written there, so that builds can be compared.
    if (const char* folder = std::getenv("FRAME_PICTURES"); folder && Graphics::Device())
        Files::Write(std::filesystem::path(folder) /
                         fmt::format("{}_{}.png", panning ? "CampaignPanning" : "CampaignSoftware", state.range()),
                     Graphics::Device()->ReadImage().EncodePng());
    state.counters["calls"] = calls;
    state.counters["triangles"] = triangles;
}

void ForEveryLevel(benchmark::internal::Benchmark* benchmark) {
    // Must not exceed the number of levels that CampaignLevel::All() returns, since at() throws
    // for an index past the end; levels beyond index 79 are not measured.
    constexpr int Levels = 80;
    benchmark->DenseRange(0, Levels - 1)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);
}

void CampaignCpu(benchmark::State& state) {
    const IdleGraphicsDevice device;
    MeasureLevel(state, [] {});
}
BENCHMARK(CampaignCpu)->Apply(ForEveryLevel);

void CampaignSoftware(benchmark::State& state) {
    Window window("Benchmark", Window::Kind::Offscreen);
    MeasureLevel(state, [&] {
        window.Present();
        window.Finish();
    });
}
// Wall time is reported, so work on other threads and waiting count too.
BENCHMARK(CampaignSoftware)->Apply(ForEveryLevel)->UseRealTime();

void CampaignPanning(benchmark::State& state) {
    Window window("Benchmark", Window::Kind::Offscreen);
    MeasureLevel(
        state,
        [&] {
            window.Present();
            window.Finish();
        },
        true);
}
BENCHMARK(CampaignPanning)->Apply(ForEveryLevel)->UseRealTime();

}
}
