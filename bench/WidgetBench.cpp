// What a crowded screen costs in a frame in which nothing changes: arranging, hit-testing and filling the batch.
#include <benchmark/benchmark.h>

#include "platform/core/Runtime.h"
#include "platform/input/InputFeed.h"
#include "platform/render/FlatBatch.h"
#include "platform/ui/Layout.h"

namespace Branwick {
namespace {

// Builds forty cards once, outside the timed loop, so that a round holds only one step of a
// sixtieth of a second and one drawing of the canvas.
void WidgetFrame(benchmark::State& state) {
    constexpr int Cards = 40;
    const Layout canvas = Layout::NewCanvas("Canvas");
    const Layout grid = canvas.Grid("Cards").Fill();
    for (int index = 0; index < Cards; ++index) {
        const Layout card = grid.Card("Card").Width(150).Pad(Theme::Gap);
        const Layout row = card.Row("Stock");
        row.Picture("Cargo", "resources/Coal");
        row.Text("Count", fmt::format("煤炭 {}/8", index)).Grow();
        card.Bar("Progress").Get<Panel>().FillAmount = 0.5f;
        card.TextButton("Send", "发车", ButtonKind::Primary, "ui/Play");
    }
    InputFeed::MouseMove({400, 300});

    FlatBatch batch;
    for ([[maybe_unused]] auto round : state) {
        Runtime::StepFrame(1.f / 60);
        // Without this the batch would pile up the frames. As it is, the "calls" counter read
        // after the loop is that of the last frame alone.
        batch.Clear();
        canvas.Get<Canvas>().Draw(batch, nullptr);
    }
    // Both counters are read before Shutdown, while the canvas still stands.
    state.counters["widgets"] = static_cast<double>(canvas.Object().FindAllInChildren<Widget>().size());
    state.counters["calls"] = static_cast<double>(batch.Runs().size());
    Runtime::Shutdown();
}
BENCHMARK(WidgetFrame)->Unit(benchmark::kMillisecond);

}
}
