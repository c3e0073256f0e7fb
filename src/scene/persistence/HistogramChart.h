// The high-score backend's answer: the world's histograms of every level.
#pragma once

#include <string_view>
#include <vector>

#include "scene/persistence/HighScores.h"

namespace Branwick::inline Client {

/// Leaves out entries with no level or too few bins. Throws JsonError.
std::vector<LevelHisto> ReadHistogramChart(std::string_view answer);

}
