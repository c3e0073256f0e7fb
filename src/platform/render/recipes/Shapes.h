// The primitive shapes of model recipes, as loose triangles round their own origin.
#pragma once

#include <array>
#include <vector>

#include "platform/core/Math.h"

namespace Branwick {

struct RecipeLine;

struct ShapeFace {
    static constexpr int WindowPaint = -1;

    std::array<Vec3, 3> Corners;
    /// Which of the line's colours; the last one stands in for any it lacks.
    int Paint = 0;
};

/// Not yet turned or moved to the line's position. Throws RecipeError for an unknown kind or wrong numbers.
std::vector<ShapeFace> BuildShape(const RecipeLine& line);

/// Zero for the lines that list their points in full, or give no position.
Vec3 PositionOf(const RecipeLine& line);

}
