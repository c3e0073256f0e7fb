#pragma once

#include "platform/render/pipeline/SceneryBlock.h"

#include <cstdint>
#include <list>
#include <optional>
#include <vector>

namespace Branwick {

/// How low the scenery reaches over a coarse grid of the ground, so that a mover's shadow is followed down only as far
/// as there is something for it to fall on.
class SceneryFloor {
public:
    /// Over the ground of `area`, from the blocks on the given layers.
    void Measure(const Bounds& area, const std::list<SceneryBlock>& blocks, std::uint32_t layers);
    /// The lowest that scenery reaches over the ground of `box`, if any does.
    std::optional<float> LowestUnder(const Bounds& box) const;

private:
    /// Cells of the grid, which grows coarser on larger ground.
    static constexpr int MostCellsASide = 32;
    static constexpr float SmallestCell = 4;

    /// The cells that the ground of `box` touches, clamped to the grid.
    std::pair<glm::ivec2, glm::ivec2> CellsUnder(const Bounds& box) const;

    Vec2 _origin{0.0f};
    float _cell = SmallestCell;
    glm::ivec2 _cells{0};
    std::vector<float> _lowest;
};

}  // namespace Branwick
