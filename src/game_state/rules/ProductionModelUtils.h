// Places a production's exit and a customs' barrier on the grid. A level file may hold a production without an object,
// or of an unknown template; for such a one these find nothing.
#pragma once

#include "game_state/Fwd.h"
#include "utility/grid/DirectionMask.h"

#include <optional>
#include <string>

namespace Branwick::inline Shared {

namespace ProductionModelUtils {

// Where a dispatched engine starts. The exit track runs from there in the opposite of InDirection.
struct DispatchPosition {
    Vector2I Cell;
    Direction InDirection;
};

// A line of cells just outside the footprint. The barrier closes those from Start up to but not including End.
struct CustomsLine {
    Vector2I Start;
    Vector2I End;
    DirectionMask RailsMask;

    Vector2I Step() const { return (End - Start).Clamped(); }
};

const ProductionObjectParameters* FindParameters(const BWModel& model, const ConfigurationHolder& controller,
                                                 const std::string& productionId);

// The cells may lie outside the terrain.
std::optional<DispatchPosition> GetDispatchPosition(const BWModel& model, const ConfigurationHolder& controller,
                                                    const std::string& productionId);
std::optional<CustomsLine> GetCustomsBlockedCells(const BWModel& model, const ConfigurationHolder& controller,
                                                  const std::string& productionId);

// The id of the first production whose dispatch cell this is.
std::optional<std::string> GetArrivedProduction(const BWModel& model, const ConfigurationHolder& controller,
                                                Vector2I cell);

}

}
