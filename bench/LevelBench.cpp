// The whole game on a busy level: two thousand objects, over three hundred cells of track and eight running trains.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "game_state/actions/EditorActions.h"
#include "game_state/actions/PlayActions.h"
#include "game_state/model/BWModel.h"
#include "platform/backend/Window.h"
#include "platform/core/Runtime.h"
#include "platform/render/Graphics.h"
#include "scene/level/Game.h"
#include "simulation/BWClient.h"
#include "support/IdleGraphicsDevice.h"
#include "support/app/GameTest.h"
#include "support/app/Levels.h"

namespace Branwick {
namespace {

constexpr int Lines = 8;
/// The trains are still on their way after a warm-up and this many frames.
constexpr int MeasuredFrames = 200;

LevelBytes BusyLevel() {
    std::string source = fmt::format("engines {0} {0}\nepochs 2 2\n", Lines);
    for (int line = 0; line < Lines; ++line)
        source += fmt::format("place station 24,{1} face:E as:from{0} stock:9\ntrack from{0} 68,{2}\n", line,
                              18 + 2 * line, 19 + 2 * line);
    return LevelFromSource(source + R"(place city_3 32,36 wants:Boards*9
        place city_4 40,44 wants:Coal*9
        place sawmill 48,38
        place coal_mine 50,46
        place lumber_camp 44,54
        ground -2 circle 16,50 6
        place water_32 0,34 level:0
        scatter sheep,cow,windmill .01 all
        scatter oak,pine,birch,bush,boulder .43 all)");
}

class BusyGame final : public GameTest {
public:
    ~BusyGame() override { TearDown(); }

    void Start() const { StartLevel({.Level = _level}); }

    void Edit() const { StartLevel({.IsEditor = true, .SavedLevel = _level}); }

    void StartWithTrains() const {
        Start();
        Game::ActionSender().SendAction(ChangeGameStatusAction{.IsPaused = false});
        for (int line = 0; line < Lines; ++line)
            Game::ActionSender().SendAction(DispatchTrainAction{fmt::format("from{}", line)});
        StepSeconds(4);
    }

private:
    void TestBody() override {}

    const LevelBytes _level = BusyLevel();
};

void MeasureFrames(benchmark::State& state, const std::function<void()>& present) {
    constexpr int WarmUpFrames = 60;
    const BusyGame game;
    game.StartWithTrains();
    const auto frame = [&] {
        Runtime::StepFrame(BusyGame::FrameStep, true);
        present();
    };
    for (int i = 0; i < WarmUpFrames; ++i)
        frame();
    for ([[maybe_unused]] auto round : state)
        frame();

    int running = 0;
    for (const auto& [id, train] : Game::Model().TrainsModel.Trains)
        running += train.Speed.V() > 0;
    state.counters["trains"] = running;
    state.counters["objects"] = Game::Model().LevelObjectsModel.Objects.Count();
    state.counters["calls"] = Graphics::Statistics().DrawCalls;
}

void FrameCpu(benchmark::State& state) {
    const IdleGraphicsDevice device;
    MeasureFrames(state, [] {});
}
BENCHMARK(FrameCpu)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

void FrameSoftware(benchmark::State& state) {
    Window window("Benchmark", Window::Kind::Offscreen);
    MeasureFrames(state, [&] {
        window.Present();
        window.Finish();
    });
}
BENCHMARK(FrameSoftware)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

void LevelStart(benchmark::State& state) {
    const BusyGame game;
    for ([[maybe_unused]] auto round : state)
        game.Start();
}
BENCHMARK(LevelStart)->Unit(benchmark::kMillisecond);

/// The largest brush raises the wooded ground, or lowers it again, and the frame that shows it follows. Strokes that
/// lie more than a second apart each pay for an undo snapshot as well. Every stroke has to fit in a frame, so the
/// slowest counts as well as the mean.
void BrushStep(benchmark::State& state, float pause, int earlierStrokes) {
    constexpr int BrushSide = 9, Corner = 54;
    const IdleGraphicsDevice device;
    const BusyGame game;
    game.Edit();
    auto stroke = [level = 0]() mutable {
        level = 1 - level;
        SetTerrainLevelAction action;
        for (int i = 0; i < BrushSide * BrushSide; ++i)
            action.Level.push_back({Corner + i % BrushSide, Corner + i / BrushSide, level});
        Game::ActionSender().SendAction(action);
        Runtime::StepFrame(BusyGame::FrameStep, true);
    };
    for (int i = 0; i < earlierStrokes; ++i) {
        BusyGame::StepSeconds(pause);
        stroke();
    }
    double slowest = 0;
    for ([[maybe_unused]] auto round : state) {
        state.PauseTiming();
        BusyGame::StepSeconds(pause);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        stroke();
        slowest = std::max(slowest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["objects"] = Game::Model().LevelObjectsModel.Objects.Count();
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK_CAPTURE(BrushStep, quick, 0.f, 5)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BrushStep, growing_history, 1.1f, 1)->Iterations(15)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BrushStep, full_history, 1.1f, 25)->Iterations(20)->Unit(benchmark::kMillisecond);

}
}
