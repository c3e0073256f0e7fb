/*
 * Draws one measure's distribution as bars and marks the player's result and best on the same
 * scale. Show works out the range and bin width once, and the bars and lines both rest on them.
 * When the width is too small, the labels, bars and lines are cleared instead.
 */
#include "interface/results/HistogramView.h"

#include <algorithm>

#include "interface/Captions.h"
#include "platform/core/Numbers.h"
#include "scene/money/MoneyUtils.h"

namespace Branwick::inline UI {
namespace {

constexpr float NarrowestBin = 0.1f;
constexpr float LongestBar = 0.9f;

float RangeOf(const HistogramView::Distribution& world) {
    // Subtracting in double keeps extreme values of Min and Max from overflowing a 64-bit integer.
    return static_cast<float>(static_cast<double>(world.Max) - static_cast<double>(world.Min));
}

}

void HistogramView::Show(const Distribution& world, int result, int best, bool showsResult) const {
    const float range = RangeOf(world);
    const float binWidth = range / LevelHisto::BinCount;
    // This also catches a Max at or below Min, so the range is above zero wherever it divides.
    const bool noData = binWidth <= NarrowestBin;
    NoData->SetActive(noData);
    ShowBins(world, binWidth, noData);

    // The value that means no best differs by measure: 0 for funds, NoTime for times.
    const bool hasBest = best != (Kind == Measure::Funds ? 0 : HighScores::NoTime);
    Result.Value->SetText(showsResult ? Format(result) : "");
    Best.Value->SetText(hasBest ? Format(best) : "");
    BestRow->SetActive(hasBest);

    for (const auto& [mark, value] : {std::pair(Result, result), std::pair(Best, best)}) {
        mark.Line->Object().SetActive(hasBest && !noData);
        if (hasBest && !noData)
            PlaceLine(mark, std::clamp((static_cast<float>(value) - static_cast<float>(world.Min)) / range, 0.f, 1.f));
    }
}

std::string HistogramView::Format(int value) const {
    return Kind == Measure::Funds ? MoneyUtils::FormatCurrency(value, false) : FormatTime(value);
}

void HistogramView::ShowBins(const Distribution& world, float binWidth, bool noData) const {
    std::int64_t peak = 0;
    for (const std::int64_t count : world.Counts)
        peak = std::max(peak, count);

    for (size_t bin = 0; bin < LevelHisto::BinCount; ++bin) {
        const float centre = binWidth * (static_cast<float>(bin) + 0.5f) + static_cast<float>(world.Min);
        // Funds are labelled in whole thousands: a centre of 12400 gives 12, then 12000.
        const int value =
            Kind == Measure::Funds ? TruncateToInt(RoundHalfToEven(centre * 0.001f) * 1000.0) : RoundToInt(centre);
        BinLabels[bin]->SetText(noData ? "" : Format(value));

        const std::int64_t count = noData || bin >= world.Counts.size() ? 0 : world.Counts[bin];
        // The fullest bin fills 0.9 of its bar and one half as full 0.45. A count above zero means
        // that the peak is above zero too.
        Bars[bin]->FillAmount = count > 0 ? static_cast<float>(count) / static_cast<float>(peak) * LongestBar : 0;
    }
}

void HistogramView::PlaceLine(const Mark& mark, float share) const {
    // The better end is on top: a share of 0.2 puts a time at 80% but funds at 20%.
    const float fromTop = Kind == Measure::Funds ? 1 - share : share;
    mark.Line->AnchorMin.y = mark.Line->AnchorMax.y = 1 - fromTop;
    mark.Percent->SetText(fmt::format("{}%", RoundToInt((1 - fromTop) * 100)));
}

}
