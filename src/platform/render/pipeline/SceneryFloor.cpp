/*
 * Keeps the lowest height of the blocks' boxes for every cell of a grid in x and z. `Measure` lays
 * the grid anew and fills it, and `LowestUnder` takes the minimum over the cells below a box. Both
 * find their cells through `CellsUnder`, so they agree at the edges.
 */
#include "platform/render/pipeline/SceneryFloor.h"

#include "platform/core/SceneObject.h"

#include <algorithm>
#include <limits>

namespace Branwick {
namespace {

constexpr float Nothing = std::numeric_limits<float>::infinity();

Vec2 Ground(const Vec3& point) {
    return {point.x, point.z};
}

}  // namespace

void SceneryFloor::Measure(const Bounds& area, const std::list<SceneryBlock>& blocks, std::uint32_t layers) {
    const Vec2 size = glm::max(Ground(area.Size()), Vec2(0));
    _origin = Ground(area.Min);
    // Ground 256 long gets cells of 8, while ground 64 long keeps the smallest, 4, and so has 16
    // of them.
    _cell = std::max(SmallestCell, std::max(size.x, size.y) / MostCellsASide);
    // At least one cell each way, even for ground of no size, since the clamp in `CellsUnder`
    // needs a last index of 0 or more.
    _cells = glm::clamp(glm::ivec2(glm::ceil(size / _cell)), glm::ivec2(1), glm::ivec2(MostCellsASide));
    _lowest.assign(static_cast<std::size_t>(_cells.x * _cells.y), Nothing);

    for (const SceneryBlock& block : blocks) {
        if (!(layers & MaskOf(block.Layer)))
            continue;
        const auto [first, last] = CellsUnder(block.Box);
        for (int y = first.y; y <= last.y; ++y)
            for (int x = first.x; x <= last.x; ++x) {
                float& lowest = _lowest[static_cast<std::size_t>(y * _cells.x + x)];
                lowest = std::min(lowest, block.Box.Min.y);
            }
    }
}

std::optional<float> SceneryFloor::LowestUnder(const Bounds& box) const {
    // Nothing has been measured yet.
    if (_lowest.empty())
        return std::nullopt;
    float lowest = Nothing;
    const auto [first, last] = CellsUnder(box);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            lowest = std::min(lowest, _lowest[static_cast<std::size_t>(y * _cells.x + x)]);
    // Infinity left over means that no block reached these cells.
    return lowest == Nothing ? std::nullopt : std::optional(lowest);
}

std::pair<glm::ivec2, glm::ivec2> SceneryFloor::CellsUnder(const Bounds& box) const {
    // Whatever lies beyond the grid counts as lying in its outermost cells.
    const auto cell = [&](const Vec3& point) {
        return glm::clamp(glm::ivec2(glm::floor((Ground(point) - _origin) / _cell)), glm::ivec2(0), _cells - 1);
    };
    return {cell(box.Min), cell(box.Max)};
}

}  // namespace Branwick
