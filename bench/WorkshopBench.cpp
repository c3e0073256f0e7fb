// Counting the votes of one workshop item that a thousand players have voted on, as the list does for each of its
// items the first time it is read: two thousand items take two thousand times this.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "scene/vendors/folder/FolderWorkshopItem.h"

namespace Branwick {
namespace {

namespace fs = std::filesystem;

void CountThousandVotes(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "branwick-bench-XXXXXX").string();
    const fs::path workshop = ::mkdtemp(pattern.data());
    fs::create_directories(workshop / "1" / "users");
    for (int user = 2; user < 2 + static_cast<int>(FolderWorkshopItem::MostVoters); ++user)
        std::ofstream(workshop / "1" / "users" / fmt::format("{}.json", user))
            << fmt::format(R"({{"subscribed": false, "vote": {}, "timeStars": 0, "challengeA": false, )"
                           R"("challengeB": false, "time": 0, "funds": 0, "realtime": 0}})",
                           1 + user % 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(FolderWorkshopItem::CountVotes(workshop, 1, 1).For);
    fs::remove_all(workshop);
}
BENCHMARK(CountThousandVotes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Branwick
