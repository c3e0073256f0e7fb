// Finds ways for a train: over the track as it lies, or over track that could legally be added to it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "campaign/player/Survey.h"

namespace Branwick {

enum class Deck { Ground, Bridge, Tunnel };

/// One rail of one cell, in the direction it is ridden.
struct RouteStep {
    Vector2I Cell;
    Direction In;
    Direction Out;
    Deck On = Deck::Ground;

    DirectionMask Rail() const { return In | Out; }
    static RouteStep OutOf(const Survey::Station& station);
};

using Route = std::vector<RouteStep>;

struct RouteQuery {
    std::vector<RouteStep> Starts;
    /// Cells to pass, in order. Without a destination the route ends at the last.
    std::vector<Vector2I> Via;
    std::function<bool(const Survey::Station&)> IsDestination;
    std::optional<ResourceType> Cargo;
    bool MayBuild = false;
    /// Riding a rail that exists, measured in new rails.
    float RidingCost = 1;
    std::function<float(const RouteStep&)> ExtraCost;
};

/// The cheapest route, or an empty one. A customs' barrier counts as open.
Route FindRoute(const Survey::Stations& stations, const RouteQuery& query);

/// Whether no stroke may touch the cell.
bool IsOffLimits(const Survey::Stations& stations, Vector2I cell);

}
