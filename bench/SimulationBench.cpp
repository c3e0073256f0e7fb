// Crowded levels: one update of the simulation with up to 960 trains on the largest terrain, and reading and writing
// a full-sized level.
#include "game_state/files/ModelSerializer.h"
#include "platform/core/Runtime.h"
#include "simulation/trains/TrainsUpdater.h"
#include "support/simulation/TestLevel.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <numbers>
#include <vector>

namespace Branwick {
namespace {

constexpr int Objects = 2000;
constexpr int RingCorner = 4;
constexpr int CarsPerTrain = 6;
constexpr float Headway = 6;   // seconds between the trains of one ring
constexpr float Spacing = 12;  // the test engines' top speed times the headway, in cells
constexpr float FrameStep = 1.f / 60;
constexpr float SetUpSpeed = 4;  // the trains are put on the rings at the game's fastest speed

// Where the rings lie: those of the busy level, and those of the largest terrain, where they fill a frame a third of
// the field wide and hold over a thousand trains.
struct Field {
    int Size;
    int Rings;
};
constexpr Field Busy{72, 12};
constexpr Field Widest{128, 42};

// Concentric rings of track, on which trains run for ever, round a block of productions.
class RingLevel : public TestLevel {
public:
    RingLevel(int trains, Field field) : TestLevel(field.Size), _field(field) {
        const int middle = field.Size / 2;
        for (int ring = 0; ring < field.Rings; ++ring)
            LayRing(ring);
        for (int y = middle - 18; y < middle + 18; y += 6)
            for (int x = middle - 16; x < middle + 18; x += 7)
                _mine = PlaceStation("Mine", {x, y}, Direction::E);
        const int inside = field.Size - 2 * field.Rings;
        for (int tree = Model().LevelObjectsModel.Objects.Count(); tree < Objects; ++tree)
            Place("Tree", {field.Rings + tree % inside, field.Rings + tree / inside % inside});
        Model().TrainsModel.InitialTrainCount.SetV(trains);
        Model().TrainsModel.MaximumTrainCount.SetV(trains);
        Start();

        // A wave puts one train on each ring that has room for another, and lets it get away.
        SetSpeed(SetUpSpeed);
        std::vector<int> onRing(std::size_t(field.Rings));
        for (int train = 0, placed = 1; train < trains && placed > 0;) {
            placed = 0;
            for (int ring = 0; ring < field.Rings && train < trains; ++ring)
                if (onRing[std::size_t(ring)] < Capacity(ring)) {
                    PutOnRing(train++, ring);
                    ++onRing[std::size_t(ring)];
                    ++placed;
                }
            Play(Headway / SetUpSpeed);
        }
        SetSpeed(1);
    }

    ~RingLevel() { Runtime::Shutdown(); }

    bool AreAllRunning() {
        return std::ranges::all_of(Model().TrainsModel.Trains.Values(), [](const TrainModel& train) {
            return train.Engine.IsDispatched.V() && !train.IsBroken.V() &&
                   train.Vagons[CarsPerTrain - 1].IsDispatched.V();
        });
    }

private:
    void SetSpeed(float speed) {
        const UpdateWindow window(Model());
        General().Speed.SetV(speed);
    }

    // Four straight sides and four corners cut at 45 degrees; one train is kept back against rounding.
    int Capacity(int ring) const {
        const float straight = float(_field.Size - 1 - 2 * ring - 2 * RingCorner);
        const float length = 4 * straight + 4 * RingCorner * std::numbers::sqrt2_v<float>;
        return int(length / Spacing) - 1;
    }

    void LayRing(int ring) {
        const int low = ring;
        const int high = _field.Size - 1 - ring;
        const int from = low + RingCorner;
        const int to = high - RingCorner;
        LayTrack({{_field.Size / 2, low},
                  {to, low},
                  {high, from},
                  {high, to},
                  {to, high},
                  {from, high},
                  {low, to},
                  {low, from},
                  {from, low},
                  {_field.Size / 2, low}});
    }

    void PutOnRing(int train, int ring) {
        TrainsUpdater::DispatchTrain(Model(), Controller(), _mine, train, ResourceType::IronOre, CarsPerTrain,
                                     TrainsUpdater::NeutralCoefficient);
        Train(train).PassedInDirections.Clear();
        TrainsUpdater::PlaceEngineToCell(Model(), Controller(), train, {_field.Size / 2, ring}, Direction::W, 0);
    }

    Field _field;
    std::string _mine;
};

// All on the largest terrain, so that the cost per train can be compared.
void SimStep(benchmark::State& state) {
    RingLevel level(int(state.range(0)), Widest);
    for (auto _ : state)
        level.Controller().ForceUpdate(FrameStep);
    if (!level.AreAllRunning())
        state.SkipWithError("A train has left the field");
}

void LevelRead(benchmark::State& state) {
    RingLevel level(Busy.Rings, Busy);
    const std::vector<std::uint8_t> file = ModelSerializer::Serialize(level.Model());
    for (auto _ : state)
        benchmark::DoNotOptimize(ModelSerializer::Deserialize(file));
    state.counters["bytes"] = double(file.size());
}

// As the undo history takes it: the stream in the writer's pieces.
void LevelWrite(benchmark::State& state) {
    RingLevel level(Busy.Rings, Busy);
    for (auto _ : state)
        benchmark::DoNotOptimize(ModelSerializer::Write(level.Model()));
}

// The same, after one train has moved by a frame, in a window of its own, as an edit changes a record deep in the tree.
void LevelWriteAfterEdit(benchmark::State& state) {
    RingLevel level(Busy.Rings, Busy);
    float step = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            const UpdateWindow window(level.Model());
            (*level.Model().TrainsModel.Trains.Values().begin()).Engine.CellDistance.SetV(step += 0.01f);
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(ModelSerializer::Write(level.Model()));
    }
}

// The same, after every train has moved by a frame.
void LevelWriteWhilePlaying(benchmark::State& state) {
    RingLevel level(Busy.Rings, Busy);
    for (auto _ : state) {
        state.PauseTiming();
        level.Controller().ForceUpdate(FrameStep);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ModelSerializer::Write(level.Model()));
    }
}

// The first write of a level just read, which has nothing kept yet: all of it is encoded, into fresh pieces.
void LevelWriteFirst(benchmark::State& state) {
    RingLevel level(Busy.Rings, Busy);
    const std::vector<std::uint8_t> file = ModelSerializer::Serialize(level.Model());
    for (auto _ : state) {
        state.PauseTiming();
        auto model = ModelSerializer::Deserialize(file);
        model->Attach();
        model->BeginUpdate();
        model->EndUpdate();
        state.ResumeTiming();
        benchmark::DoNotOptimize(ModelSerializer::Write(*model));
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
}

// In one vector, as the preview and the level tools take it.
void LevelBytes(benchmark::State& state) {
    RingLevel level(Busy.Rings, Busy);
    for (auto _ : state)
        benchmark::DoNotOptimize(ModelSerializer::Serialize(level.Model()));
}

BENCHMARK(SimStep)->Arg(12)->Arg(120)->Arg(480)->Arg(960)->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelRead)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelWriteAfterEdit)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelWriteWhilePlaying)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelWriteFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelBytes)->Unit(benchmark::kMillisecond);

}
}
