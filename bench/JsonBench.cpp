// Reading a JSON text whose one object has many members, as a hostile answer might: the time should grow with the
// number of members, not with its square.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/io/Json.h"

namespace Branwick {
namespace {

void ReadManyMembers(benchmark::State& state) {
    std::string text = "{";
    for (int key = 0; key < state.range(0); ++key)
        text += fmt::format(R"({}"key{}": {})", key == 0 ? "" : ",", key, key);
    text += "}";
    for (auto _ : state) {
        const Json read = Json::Parse(text);
        benchmark::DoNotOptimize(read.Find("key7"));
    }
}
BENCHMARK(ReadManyMembers)->RangeMultiplier(10)->Range(1000, 100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Branwick
