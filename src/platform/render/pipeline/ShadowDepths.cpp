/*
 * Builds a pyramid of depth ranges over a shadow map: the first level is handed in, and every
 * further one joins two by two tiles of the one before, down to a single tile. `LevelOver` picks
 * the level for a rectangle, whose tiles `AllOver` then walks.
 */
#include "platform/render/pipeline/ShadowDepths.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Branwick {

ShadowDepths::ShadowDepths(int mapSide, int tileSide, std::vector<std::uint16_t> nearest,
                           std::vector<std::uint16_t> farthest)
    : _mapSide(mapSide), _tileShift(std::countr_zero(static_cast<unsigned>(tileSide))) {
    // Rounded up, so the last tile may hang over the map: 100 texels in tiles of 16 make 7.
    const int tiles = (mapSide + tileSide - 1) / tileSide;
    if (mapSide <= 0 || !std::has_single_bit(static_cast<unsigned>(tileSide)) ||
        nearest.size() != static_cast<std::size_t>(tiles) * tiles || farthest.size() != nearest.size())
        throw std::invalid_argument("The depths do not fit the map.");
    _levels.push_back({tiles, std::move(nearest), std::move(farthest)});
    // Each level halves the one before, its last tile taking in what is left of an odd side.
    while (_levels.back().Side > 1) {
        // This refers into `_levels`, so the coarser level is filled apart and pushed only when
        // the reading is done.
        const Level& finer = _levels.back();
        Level coarser{(finer.Side + 1) / 2, {}, {}};
        coarser.Nearest.resize(static_cast<std::size_t>(coarser.Side) * coarser.Side);
        coarser.Farthest.resize(coarser.Nearest.size());
        for (int y = 0; y < coarser.Side; ++y) {
            for (int x = 0; x < coarser.Side; ++x) {
                std::uint16_t near = 0xffff, far = 0;
                for (int dy = 0; dy < 2; ++dy) {
                    for (int dx = 0; dx < 2; ++dx) {
                        // Past an odd side the last tile is read twice, which leaves a minimum or
                        // maximum as it was.
                        const int fx = std::min(2 * x + dx, finer.Side - 1), fy = std::min(2 * y + dy, finer.Side - 1);
                        const std::size_t at = static_cast<std::size_t>(fy) * finer.Side + fx;
                        near = std::min(near, finer.Nearest[at]);
                        far = std::max(far, finer.Farthest[at]);
                    }
                }
                const std::size_t at = static_cast<std::size_t>(y) * coarser.Side + x;
                coarser.Nearest[at] = near;
                coarser.Farthest[at] = far;
            }
        }
        _levels.push_back(std::move(coarser));
    }
}

std::pair<const ShadowDepths::Level*, int> ShadowDepths::LevelOver(glm::ivec2& min, glm::ivec2& max,
                                                                   int mostTilesAcross) const {
    // Both corners are changed for the caller, which walks the tiles between them. `max` is held
    // at or above `min`, so at least one tile is visited.
    min = glm::clamp(min, glm::ivec2(0), glm::ivec2(_mapSide - 1));
    max = glm::clamp(max, min, glm::ivec2(_mapSide - 1));
    std::size_t level = 0;
    int shift = _tileShift;
    // With 12 allowed, tiles 3 to 15 are thirteen and too many; one level up they are 1 to 7. The
    // last level is a single tile, so the search ends there at the latest.
    while (level + 1 < _levels.size() && ((max.x >> shift) - (min.x >> shift) >= mostTilesAcross ||
                                          (max.y >> shift) - (min.y >> shift) >= mostTilesAcross)) {
        ++level;
        ++shift;
    }
    return {&_levels[level], shift};
}

}  // namespace Branwick
