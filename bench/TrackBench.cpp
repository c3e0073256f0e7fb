/*
 * Times the track painter on a level crowded with trees and rocks. Both benchmarks first build the
 * level, since the painter and the caches work on the running game that it starts. RouteSearch
 * then searches for a way across the map afresh in each round, while StrokeStep keeps one stroke
 * going and moves only its end.
 */
#include <benchmark/benchmark.h>

#include "game_state/GameCaches.h"
#include "game_state/rules/RailsUtils.h"
#include "platform/core/Random.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "support/app/GameTest.h"
#include "support/app/Meadow.h"
#include "track_input/painter/RailsController.h"

namespace Branwick {
namespace {

constexpr Vector2I Stub{5, 5};
constexpr Vector2I FarCorner{66, 66};

/// Two thousand trees, every cell buildable but for scattered rocks, and one piece of track.
class ClutteredLevel final : public GameTest {
public:
    ClutteredLevel() {
        Meadow level;
        level.Track(Stub, RailsUtils::Direction_SW_NE);
        for (int tree = 0; tree < 2000; ++tree)
            level.Place(std::to_string(tree), "oak", {Random::Range(0, 72), Random::Range(0, 72)}, 500);
        StartLevel(level.Model());

        for (int index = 0; index < GameCaches::CellsCount(); ++index)
            GameCaches::SetBuildable(index);
    }
    ~ClutteredLevel() override { TearDown(); }

    // Works through Game::Model(), so a level has to be running.
    static void Block(Vector2I cell) {
        GameCaches::SetNotBuildable(TerrainModelUtils::GetCellIndex(Game::Model().TerrainModel, cell));
    }

private:
    void TestBody() override {}
};

void RouteSearch(benchmark::State& state) {
    const ClutteredLevel level;
    const bool reachable = state.range(0) != 0;
    // Rocks stay within 8 to 64, clear of the start at 5,5 and of the goal at 66,66 with its
    // neighbours.
    for (int rock = 0; rock < 600; ++rock)
        level.Block({Random::Range(8, 64), Random::Range(8, 64)});
    // A wall across the straight way, on the cells whose coordinates add up to 69 or 70. A
    // diagonal step adds 2 to that sum, so it could jump a single line, from 68 to 70, but not
    // two.
    for (int along = 10; along < 60; ++along)
        level.Block({along, 69 - along}), level.Block({along, 70 - along});
    for (const Direction& side : Direction::All)
        if (!reachable)
            level.Block(FarCorner + side.Delta());

    RailsPainter& painter = RailsPainter::GetPainter(false);
    for ([[maybe_unused]] auto round : state) {
        painter.Start(Game::Model(), Stub.X, Stub.Y);
        painter.MoveTo(Game::Model(), FarCorner.X, FarCorner.Y, 1);
    }
    if ((painter.Path().back() == FarCorner) != reachable)
        state.SkipWithError("The route did not end where it should.");
}
BENCHMARK(RouteSearch)->ArgName("reachable")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

/// One step of a long stroke, forth or back, with its preview, price and highlights.
void StrokeStep(benchmark::State& state) {
    const ClutteredLevel level;
    Game::Runtime().InterfaceRuntime.IsBuildingRails = true;
    RailsRuntime::ShowBuildingGrid(true);
    RailsPainter& painter = RailsPainter::GetPainter(false);
    painter.Start(Game::Model(), Stub.X, Stub.Y);

    int tip = 40;
    for ([[maybe_unused]] auto round : state) {
        // Flips the last bit, so the end goes 41, 40, 41 and so on.
        tip ^= 1;
        painter.MoveTo(Game::Model(), tip, tip, painter.Count());
        RailsController::Instance().UpdateAvailableCells();
        level.Step();
    }
}
BENCHMARK(StrokeStep)->Unit(benchmark::kMillisecond);

}
}
