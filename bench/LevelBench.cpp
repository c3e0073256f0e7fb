// The whole game on a busy level: two thousand objects, over three hundred cells of track and eight running trains.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <span>

#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/DispatchTrainAction.h"
#include "game_state/actions/SetTerrainLevelAction.h"
#include "game_state/model/BWModel.h"
#include "platform/backend/Window.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/io/Files.h"
#include "platform/render/Graphics.h"
#include "platform/render/pipeline/DrawList.h"
#include "platform/render/pipeline/GraphicsDevice.h"
#include "scene/camera/HeadView.h"
#include "scene/level/Game.h"
#include "simulation/BWClient.h"
#include "support/IdleGraphicsDevice.h"
#include "support/app/GameTest.h"
#include "support/app/Levels.h"
#include "track_input/camera/MovableCamera.h"

namespace Branwick {
namespace {

constexpr int Lines = BusyLevelLines;
/// The trains are still on their way after a warm-up and this many frames.
constexpr int MeasuredFrames = 200;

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

/// Pans the game's camera to and fro across the screen, as a drag would, once it has come down a little way from the
/// view of the whole level, which leaves no room to pan.
class Panner {
public:
    Panner() : _camera(*Scenes::FindAll<MovableCamera>().front()) {
        constexpr float ZoomIn = 200;
        _camera.Zoom(ZoomIn);
    }

    void Step() {
        constexpr float StepLength = 0.15f;
        constexpr int StepsEachWay = 40;
        _camera.Move(HeadView::Right() * (_steps++ / StepsEachWay % 2 == 0 ? StepLength : -StepLength), false);
    }

private:
    MovableCamera& _camera;
    int _steps = 0;
};

/// Stands between the frames and the window's device, and keeps what the last frame was made of: its overlay, its
/// canvases and as many triangles as it rasterised, shadow maps included, taken from what it drew, movers first, and
/// merged into one batch of the plainest look. Drawing those again with no shadows and the cheapest shader, over the
/// same screen, is what the rasteriser cannot do without.
class FloorRecorder final : public GraphicsDevice {
public:
    FloorRecorder() : _device(*Graphics::Device()) { Graphics::SetDevice(this); }
    ~FloorRecorder() override { Graphics::SetDevice(&_device); }
    FloorRecorder(const FloorRecorder&) = delete;
    FloorRecorder& operator=(const FloorRecorder&) = delete;

    bool IsSoftware() const override { return _device.IsSoftware(); }
    bool IsRefining() const override { return _device.IsRefining(); }
    void DrawWorld(const DrawList& list, FrameStatistics& statistics) override {
        _device.DrawWorld(list, statistics);
        _list = &list;
    }
    void DrawOverlay(const FlatBatch& batch, FrameStatistics& statistics) override {
        _device.DrawOverlay(batch, statistics);
        if (_recording)
            Keep(*_list, batch, statistics.Triangles, statistics.RedrewScenery);
    }
    /// The frames after this one pass through to the device as they would without it.
    void Stop() { _recording = false; }
    Bitmap ReadImage() override { return _device.ReadImage(); }

    void DrawFloor() {
        if (!_floor.Scenery.empty())
            _floor.SceneryKey = ++_floorKeys;
        FrameStatistics statistics;
        _device.DrawWorld(_floor, statistics);
        _device.DrawOverlay(_overlay, statistics);
        _triangles = statistics.Triangles;
    }
    /// Of the last floor drawn.
    int Triangles() const { return _triangles; }

private:
    /// The frame's own triangles where it can: its movers, which it draws into their shadow map as well as onto the
    /// screen, what it blended, and its scenery only where the frame drew the scenery anew rather than copying it.
    void Keep(const DrawList& list, const FlatBatch& overlay, int triangles, bool drewScenery) {
        const auto flat = [](const FlatBatch& batch) { return static_cast<int>(batch.Indices().size() / 3); };
        const auto wanted = static_cast<std::size_t>(std::max(triangles - flat(overlay) - flat(list.Canvases), 0)) * 3;
        _merged.Restart({.Shade = Shading::Unlit}, list.Eye);
        while (_merged.Indices.size() < wanted) {
            const std::size_t before = _merged.Indices.size();
            for (const MoverGroup* group : list.Movers)
                for (const Instance& instance : group->Instances)
                    Merge(*group->Shape, group->Origin, &instance, wanted);
            for (const auto* batches : {&list.Blended, &list.OnTop})
                for (const Batch* batch : *batches)
                    Merge(*batch, batch->Origin, nullptr, wanted);
            // Of the scenery, only the runs of its indices that the frame drew.
            const bool inRuns = list.SceneryRunEnds.size() == list.Scenery.size();
            for (std::size_t i = 0; drewScenery && i < list.Scenery.size(); ++i) {
                const Batch& batch = *list.Scenery[i];
                if (!inRuns) {
                    Merge(batch, batch.Origin, nullptr, wanted);
                    continue;
                }
                const std::size_t first = i == 0 ? 0 : list.SceneryRunEnds[i - 1];
                Merge(batch, batch.Origin, nullptr,
                      std::span(list.SceneryRuns).subspan(first, list.SceneryRunEnds[i] - first), wanted);
            }
            if (_merged.Indices.size() == before)
                break;
        }
        _floor = list;
        // It is drawn whole, whatever the last image holds.
        _floor.FlatPartsKept = false;
        _floor.Oversampling = 1;
        _floor.AmbientObscurance = false;
        _floor.Shadows = {};
        _floor.SceneryKey = 0;
        _floor.Scenery.clear();
        _floor.Blended.clear();
        _floor.OnTop.clear();
        _floor.Movers.clear();
        // Drawn as it stands: where the frame drew its scenery anew, as scenery that changes in every frame, which is
        // drawn straight onto a cleared image; otherwise where the movers would be drawn, over the copy of a blank
        // picture, as the frame copies its own.
        _floor.SceneryRuns.clear();
        _floor.SceneryRunEnds.clear();
        if (drewScenery) {
            _floor.Scenery = {&_merged};
            KeepPlain(overlay);
        } else {
            _floor.Blended = {&_merged};
            _overlay = overlay;
        }
        if (const char* path = std::getenv("FLOOR_TRIANGLES"))
            WriteTriangles(path, list);
    }

    /// The overlay's triangles in one run of plain colour, which is one draw call with the cheapest shader. The still
    /// frame's floor keeps the frame's own overlay, which is the larger part of what it draws.
    void KeepPlain(const FlatBatch& overlay) {
        std::vector<FlatVertex> vertices;
        vertices.reserve(overlay.Vertices().size());
        for (const FlatBatch::Vertex& vertex : overlay.Vertices())
            vertices.push_back({Vec2(vertex.Position), vertex.Uv, vertex.Color});
        _overlay.Clear();
        _overlay.Add(nullptr, vertices, overlay.Indices());
    }

    /// For a program of its own to draw the same triangles: the screen's size, the world's triangles with the matrix
    /// that takes them to clip space, and the overlay's in pixels, all in this machine's byte order.
    void WriteTriangles(const char* path, const DrawList& list) const {
        std::ofstream file(path, std::ios::binary);
        const auto put = [&](const auto& value) { file.write(reinterpret_cast<const char*>(&value), sizeof value); };
        const auto count = [&](std::size_t size) { put(static_cast<std::uint32_t>(size)); };
        put(list.Width);
        put(list.Height);
        put(list.Projection * list.View);
        count(_merged.Vertices.size());
        for (const BatchVertex& vertex : _merged.Vertices) {
            put(vertex.Position);
            put(Vec3(vertex.Normal[0], vertex.Normal[1], vertex.Normal[2]) / 127.0f);
        }
        count(_merged.Indices.size());
        for (const std::uint32_t index : _merged.Indices)
            put(index);
        count(_overlay.Vertices().size());
        for (const FlatBatch::Vertex& vertex : _overlay.Vertices())
            put(Vec2(vertex.Position));
        count(_overlay.Indices().size());
        for (const std::uint32_t index : _overlay.Indices())
            put(index);
    }

    /// A mover's mesh is placed where its instance puts it.
    void Merge(const Batch& batch, const Vec3& origin, const Instance* instance, std::size_t wanted) {
        const IndexRun whole{0, static_cast<std::uint32_t>(batch.Indices.size())};
        Merge(batch, origin, instance, std::span(&whole, 1), wanted);
    }

    void Merge(const Batch& batch, const Vec3& origin, const Instance* instance, std::span<const IndexRun> runs,
               std::size_t wanted) {
        // A mover's vertices that recur are sent once, as the device sends them.
        const std::vector<std::uint32_t>* twins = instance ? &FirstTwins(batch) : nullptr;
        _numbers.assign(batch.Vertices.size(), 0);
        for (std::size_t i = 0; i < batch.Vertices.size(); ++i) {
            if (twins && (*twins)[i] != i) {
                _numbers[i] = _numbers[(*twins)[i]];
                continue;
            }
            BatchVertex vertex = batch.Vertices[i];
            if (instance) {
                const Vec4 local(vertex.Position, 1);
                const auto& place = instance->Place;
                vertex.Position = {glm::dot(place[0], local), glm::dot(place[1], local), glm::dot(place[2], local)};
            }
            vertex.Position += origin - _merged.Origin;
            _numbers[i] = static_cast<std::uint32_t>(_merged.Vertices.size());
            _merged.Vertices.push_back(vertex);
        }
        for (const IndexRun& run : runs) {
            const std::size_t count =
                std::min<std::size_t>(run.Count, wanted - std::min(wanted, _merged.Indices.size()));
            for (std::size_t i = run.First; i < run.First + count; ++i)
                _merged.Indices.push_back(_numbers[batch.Indices[i]]);
        }
    }

    /// For each vertex of a mesh, the first that is the same to the bit.
    const std::vector<std::uint32_t>& FirstTwins(const Batch& mesh) {
        auto [found, added] = _twins.try_emplace(&mesh);
        if (added) {
            std::map<std::array<std::byte, sizeof(BatchVertex)>, std::uint32_t> first;
            for (const BatchVertex& vertex : mesh.Vertices) {
                std::array<std::byte, sizeof(BatchVertex)> bytes;
                std::memcpy(bytes.data(), &vertex, sizeof(BatchVertex));
                found->second.push_back(
                    first.try_emplace(bytes, static_cast<std::uint32_t>(found->second.size())).first->second);
            }
        }
        return found->second;
    }

    GraphicsDevice& _device;
    const DrawList* _list = nullptr;
    Batch _merged;
    std::map<const Batch*, std::vector<std::uint32_t>> _twins;
    std::vector<std::uint32_t> _numbers;
    DrawList _floor;
    FlatBatch _overlay;
    int _triangles = 0;
    std::uint64_t _floorKeys = 0;
    bool _recording = true;
};

/// With FRAME_PICTURES naming a folder, the last frame drawn is written there, so that builds can be compared.
void KeepPicture(const std::string& name) {
    const char* folder = std::getenv("FRAME_PICTURES");
    if (!folder || !Graphics::Device())
        return;
    std::string file = name;
    std::ranges::replace(file, '/', '_');
    Files::Write(std::filesystem::path(folder) / (file + ".png"), Graphics::Device()->ReadImage().EncodePng());
}

int RunningTrains() {
    int running = 0;
    for (const auto& [id, train] : Game::Model().TrainsModel.Trains)
        running += train.Speed.V() > 0;
    return running;
}

/// Each frame steps the game and draws it, or something else. A few frames of the measured kind follow the warm-up,
/// so that their shaders are ready.
void MeasureFrames(benchmark::State& state, const std::function<void()>& frame,
                   const std::function<void()>& warmUpFrame) {
    constexpr int WarmUpFrames = 60, SettlingFrames = 10;
    for (int i = 0; i < WarmUpFrames; ++i)
        warmUpFrame();
    for (int i = 0; i < SettlingFrames; ++i)
        frame();
    for ([[maybe_unused]] auto round : state)
        frame();

    state.counters["trains"] = RunningTrains();
    state.counters["objects"] = Game::Model().LevelObjectsModel.Objects.Count();
    state.counters["calls"] = Graphics::Statistics().DrawCalls;
    state.counters["triangles"] = Graphics::Statistics().Triangles;
    state.counters["sun_known"] = Graphics::Statistics().SunKnown;
}

void StepDrawn() {
    Runtime::StepFrame(BusyGame::FrameStep, true);
}

void FrameCpu(benchmark::State& state) {
    const IdleGraphicsDevice device;
    const BusyGame game;
    game.StartWithTrains();
    MeasureFrames(state, StepDrawn, StepDrawn);
}
BENCHMARK(FrameCpu)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond);

/// The busy level in a window of its own, its camera still or panning, with its trains on their way.
class WindowedLevel {
public:
    explicit WindowedLevel(bool panning) : _window("Benchmark", Window::Kind::Offscreen) {
        _game.StartWithTrains();
        if (panning)
            _panner.emplace();
    }

    void Drawn() {
        if (_panner)
            _panner->Step();
        StepDrawn();
        Present();
    }
    /// The same game step, with the floor of the frame that the recorder kept drawn in place of its own.
    void Floor(FloorRecorder& recorder) {
        Runtime::StepFrame(BusyGame::FrameStep, false);
        recorder.DrawFloor();
        Present();
    }

private:
    void Present() {
        _window.Present();
        _window.Finish();
    }

    Window _window;
    const BusyGame _game;
    std::optional<Panner> _panner;
};

/// A whole frame in the window, with the camera still or panning, or its floor: the same game step, and the same
/// triangles on the same screen through the same device with the cheapest shader.
void Frame(benchmark::State& state, bool panning, bool floor) {
    WindowedLevel level(panning);
    std::optional<FloorRecorder> recorder;
    const auto drawn = [&] { level.Drawn(); };
    // The floor is that of the last frame drawn before.
    const auto onFloor = [&] {
        if (!recorder) {
            recorder.emplace();
            level.Drawn();
        }
        level.Floor(*recorder);
    };
    MeasureFrames(state, floor ? std::function<void()>(onFloor) : drawn, drawn);
    KeepPicture(fmt::format("{}{}", floor ? "Floor" : "Frame", panning ? "Panning" : "Software"));
    if (recorder)
        state.counters["triangles"] = recorder->Triangles();
}
void FrameSoftware(benchmark::State& state) {
    Frame(state, false, false);
}
void FloorSoftware(benchmark::State& state) {
    Frame(state, false, true);
}
void FramePanning(benchmark::State& state) {
    Frame(state, true, false);
}
void FloorPanning(benchmark::State& state) {
    Frame(state, true, true);
}

/// Frames and their floor by turns, a few dozen of each, so that the machine's own drift, which moves the two
/// separate benchmarks by as much as a fifth from one run to the next, falls on both alike. A floor draws over the
/// device's kept picture, so the first frames of each turn, which make it anew, are not counted, nor the first
/// floors. `ratio` is the time of all the frames counted over that of all the floors.
void FrameBesideFloor(benchmark::State& state, bool panning) {
    using Clock = std::chrono::steady_clock;
    constexpr int WarmUpFrames = 60, FramesATurn = 25, SettlingFrames = 5;
    WindowedLevel level(panning);
    for (int i = 0; i < WarmUpFrames; ++i)
        level.Drawn();
    FloorRecorder recorder;
    level.Drawn();
    recorder.Stop();

    const auto timed = [&](const std::function<void()>& frame) {
        Clock::duration total{};
        for (int i = 0; i < FramesATurn; ++i) {
            const auto start = Clock::now();
            frame();
            if (i >= SettlingFrames)
                total += Clock::now() - start;
        }
        return total;
    };
    Clock::duration frames{}, floors{};
    for ([[maybe_unused]] auto round : state) {
        const Clock::duration frame = timed([&] { level.Drawn(); });
        const Clock::duration floor = timed([&] { level.Floor(recorder); });
        frames += frame;
        floors += floor;
        state.SetIterationTime(std::chrono::duration<double>(frame + floor).count());
    }
    const auto milliseconds = [&](Clock::duration total) {
        const auto counted = static_cast<double>(state.iterations() * (FramesATurn - SettlingFrames));
        return std::chrono::duration<double, std::milli>(total).count() / counted;
    };
    state.counters["trains"] = RunningTrains();
    state.counters["frame_ms"] = milliseconds(frames);
    state.counters["floor_ms"] = milliseconds(floors);
    state.counters["ratio"] = milliseconds(frames) / milliseconds(floors);
    state.counters["triangles"] = recorder.Triangles();
}
void StillBesideFloor(benchmark::State& state) {
    FrameBesideFloor(state, false);
}
void PanningBesideFloor(benchmark::State& state) {
    FrameBesideFloor(state, true);
}

BENCHMARK(FrameSoftware)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FloorSoftware)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FramePanning)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(FloorPanning)->Iterations(MeasuredFrames)->Unit(benchmark::kMillisecond)->UseRealTime();
// Four turns of each leave the trains about as far along as the frames above.
BENCHMARK(StillBesideFloor)->Iterations(4)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(PanningBesideFloor)->Iterations(4)->Unit(benchmark::kMillisecond)->UseManualTime();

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
