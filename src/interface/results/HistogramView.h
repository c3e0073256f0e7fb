// The chart of one measure of a level: the world's results in ten bars, and lines where the player stands among them.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "platform/ui/Layout.h"
#include "scene/persistence/HighScores.h"

namespace Branwick::inline UI {

struct HistogramView {
    enum class Measure { Time, Funds };

    /// As the backend sent it: any number may be absurd.
    struct Distribution {
        std::span<const std::int64_t> Counts;
        std::int64_t Min = 0, Max = 0;
    };

    struct Mark {
        Handle<Label> Value;
        Handle<Widget> Line;
        Handle<Label> Percent;
    };

    void Show(const Distribution& world, int result, int best, bool showsResult) const;

    Measure Kind = Measure::Time;
    std::array<Handle<FilledGraphic>, LevelHisto::BinCount> Bars;
    std::array<Handle<Label>, LevelHisto::BinCount> BinLabels;
    Handle<SceneObject> NoData;
    Mark Result, Best;
    /// The player's best, under the bars; there is none until a level is won with every star.
    Handle<SceneObject> BestRow;

private:
    std::string Format(int value) const;
    void ShowBins(const Distribution& world, float binWidth, bool noData) const;
    void PlaceLine(const Mark& mark, float share) const;
};

}
