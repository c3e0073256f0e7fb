// Levels for tests.
#pragma once

#include <string>
#include <string_view>

#include "scene/level/GameRunParameters.h"

namespace Branwick {

/// Written as docs/levels.md describes.
LevelBytes LevelFromSource(std::string_view source, const std::string& name = "Test");

/// A campaign's level as its season lists it, from its source in assets/levels/, with its place in the campaign.
GameRunParameters CampaignLevelOf(const std::string& season, int index);

/// assets/levels/sample.level, as the build packed it.
LevelBytes SampleLevel();

/// The lines of track that `BusyLevel` starts a train on each of, from the stations "from0" onwards.
inline constexpr int BusyLevelLines = 8;
/// The benchmarks' busy level: two thousand objects, and a station with a line of track for each of its trains.
LevelBytes BusyLevel();

}
