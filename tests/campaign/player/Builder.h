// A player's building moves, made with the game's own tools and at their prices.
#pragma once

#include <string>

#include "campaign/player/Routes.h"

namespace Branwick {

/// Why a move cannot be made yet; empty when it has been made.
using Obstacle = std::string;

namespace Builder {

/// Draws what the route lacks, stroke by stroke, as far as the money goes.
Obstacle Lay(const Survey::Stations& stations, const Route& route);
Obstacle Span(Vector2I start, bool tunnel);
/// The cell's objects, or else its track.
Obstacle Demolish(Vector2I cell);
Obstacle BuildProduction(const Survey::Station& station);

Obstacle BuyEngine();
/// The oldest engine, once it is in the depot.
Obstacle UpgradeEngine();
void RepairEngines();

Obstacle Pay(int price);

}
}
