// A full-sized, crowded level: one update of the simulation, and reading and writing the level.
#include "game_state/files/ModelSerializer.h"
#include "platform/core/Runtime.h"
#include "simulation/trains/TrainsUpdater.h"
#include "support/simulation/TestLevel.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace Branwick {
namespace {

constexpr int Size = 72;
constexpr int Objects = 2000;
constexpr int Rings = 12;
constexpr int RingCorner = 4;
constexpr int CarsPerTrain = 6;
constexpr float Headway = 6;  // seconds between the trains of one ring
constexpr float FrameStep = 1.f / 60;

// Concentric rings of track, on which trains run for ever, round a block of productions.
class RingLevel : public TestLevel {
public:
    explicit RingLevel(int trains) : TestLevel(Size) {
        for (int ring = 0; ring < Rings; ++ring)
            LayRing(ring);
        for (int y = 18; y < 54; y += 6)
            for (int x = 20; x < 54; x += 7)
                _mine = PlaceStation("Mine", {x, y}, Direction::E);
        for (int tree = Model().LevelObjectsModel.Objects.Count(); tree < Objects; ++tree)
            Place("Tree", {Rings + tree % 48, Rings + tree / 48});
        Model().TrainsModel.InitialTrainCount.SetV(trains);
        Model().TrainsModel.MaximumTrainCount.SetV(trains);
        Start();

        for (int train = 0; train < trains; ++train) {
            PutOnRing(train, train % Rings);
            if (train % Rings == Rings - 1)
                Play(Headway);
        }
    }

    ~RingLevel() { Runtime::Shutdown(); }

    bool AreAllRunning() {
        return std::ranges::all_of(Model().TrainsModel.Trains.Values(), [](const TrainModel& train) {
            return train.Engine.IsDispatched.V() && train.Vagons[CarsPerTrain - 1].IsDispatched.V();
        });
    }

private:
    void LayRing(int ring) {
        const int low = ring;
        const int high = Size - 1 - ring;
        const int from = low + RingCorner;
        const int to = high - RingCorner;
        LayTrack({{Size / 2, low},
                  {to, low},
                  {high, from},
                  {high, to},
                  {to, high},
                  {from, high},
                  {low, to},
                  {low, from},
                  {from, low},
                  {Size / 2, low}});
    }

    void PutOnRing(int train, int ring) {
        TrainsUpdater::DispatchTrain(Model(), Controller(), _mine, train, ResourceType::IronOre, CarsPerTrain,
                                     TrainsUpdater::NeutralCoefficient);
        Train(train).PassedInDirections.Clear();
        TrainsUpdater::PlaceEngineToCell(Model(), Controller(), train, {Size / 2, ring}, Direction::W, 0);
    }

    std::string _mine;
};

void SimStep(benchmark::State& state) {
    RingLevel level(int(state.range(0)));
    for (auto _ : state)
        level.Controller().ForceUpdate(FrameStep);
    if (!level.AreAllRunning())
        state.SkipWithError("A train has left the field");
}

void LevelRead(benchmark::State& state) {
    RingLevel level(Rings);
    const std::vector<std::uint8_t> file = ModelSerializer::Serialize(level.Model());
    for (auto _ : state)
        benchmark::DoNotOptimize(ModelSerializer::Deserialize(file));
    state.counters["bytes"] = double(file.size());
}

void LevelWrite(benchmark::State& state) {
    RingLevel level(Rings);
    for (auto _ : state)
        benchmark::DoNotOptimize(ModelSerializer::Serialize(level.Model()));
}

BENCHMARK(SimStep)->Arg(12)->Arg(120)->Unit(benchmark::kMicrosecond);
BENCHMARK(LevelRead)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelWrite)->Unit(benchmark::kMillisecond);

}
}
