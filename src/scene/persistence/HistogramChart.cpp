/*
 * Turns the entries under "Levels" in the backend's answer into histograms and drops the
 * incomplete ones, while text that does not parse throws to the caller.
 */
#include "scene/persistence/HistogramChart.h"

#include <algorithm>

#include "platform/io/Json.h"

namespace Branwick::inline Client {
namespace {

LevelHisto ReadHistogram(const Json& json) {
    const auto bins = [&](std::string_view key) { return json.GetList<std::int64_t>(key); };
    // A bound that is missing reads as 0.
    const auto bound = [&](std::string_view key) { return json.Get<std::int64_t>(key, 0); };
    return {
        .Level = json.Get("Level", ""),
        .TimeHisto = bins("TimeHisto"),
        .FundsHisto = bins("FundsHisto"),
        .RealtimeHisto = bins("RealtimeHisto"),
        .Mintime = bound("Mintime"),
        .Maxtime = bound("Maxtime"),
        .Minfunds = bound("Minfunds"),
        .Maxfunds = bound("Maxfunds"),
        .Minrealtime = bound("Minrealtime"),
        .Maxrealtime = bound("Maxrealtime"),
    };
}

bool IsComplete(const LevelHisto& histogram) {
    // The shortest of the three lists decides: 10, 10 and 9 bins are refused, and longer lists are
    // kept whole.
    return !histogram.Level.empty() && std::min({histogram.TimeHisto.size(), histogram.FundsHisto.size(),
                                                 histogram.RealtimeHisto.size()}) >= LevelHisto::BinCount;
}

}

std::vector<LevelHisto> ReadHistogramChart(std::string_view answer) {
    std::vector<LevelHisto> chart;
    for (const Json& entry : Json::Parse(answer, "The downloaded histograms")["Levels"].Items()) {
        // An entry that is no object becomes an empty histogram, which IsComplete refuses for its
        // missing level, so it costs only itself.
        if (LevelHisto histogram = entry.IsObject() ? ReadHistogram(entry) : LevelHisto(); IsComplete(histogram))
            chart.push_back(std::move(histogram));
    }
    return chart;
}

}
