// A player's hand: strokes dragged and ramps tapped with the pointer, through the game's own input, each point a little
// off the middle of its cell, as nobody's finger lands on a middle.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "utility/grid/Vector2I.h"

namespace Branwick::Hand {

/// From now on the builder draws by hand, its points scattered by this seed; without one it tells the painter cells.
void Use(std::optional<unsigned> seed);
bool IsUsed();

/// Drags through the cells, from either end that lies on track, and accepts the stroke if the painter drew those cells,
/// or another way between the same track. Returns why not otherwise, and also when the way on must be found again.
std::string Draw(const std::vector<Vector2I>& cells);
/// Taps the ramp in the bridge or tunnel tool and accepts the span it plans.
std::string Span(Vector2I ramp, bool tunnel);

/// How many strokes were dragged, how many of them began past the end of the track, how many drew nothing and how
/// many the painter drew another way than planned.
std::string Tally();

}
