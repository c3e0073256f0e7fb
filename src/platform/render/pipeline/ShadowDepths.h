#pragma once

#include <glm/vec2.hpp>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Branwick {

/// The nearest and the farthest depth that a shadow map holds in each square tile of its texels, at every scale, so
/// that what lies over any rectangle of it is known from a few tiles.
class ShadowDepths {
public:
    /// The depths of a map of `mapSide` texels a side, as unsigned 16-bit fractions of the farthest, with the nearest
    /// and the farthest of each tile of `tileSide` texels a side, row by row from the map's first. `tileSide` is a
    /// power of two.
    ShadowDepths(int mapSide, int tileSide, std::vector<std::uint16_t> nearest, std::vector<std::uint16_t> farthest);

    struct Tile {
        /// The texels it covers, both included.
        glm::ivec2 First, Last;
        float Nearest = 0;
        float Farthest = 1;
    };

    int MapSide() const { return _mapSide; }
    /// Whether `test` holds for every tile over the texels from `min` to `max`, both included, at the finest scale that
    /// needs fewer tiles across than given, a dozen unless told. What lies beyond the map has the depth of its edge, as
    /// a look-up there finds.
    template <class Test>
    bool AllOver(glm::ivec2 min, glm::ivec2 max, Test test, int mostTilesAcross = MostTilesAcross) const;

private:
    /// A finer scale tells more closely what lies over a rectangle, and takes more tiles to.
    static constexpr int MostTilesAcross = 12;

    struct Level {
        int Side = 0;
        std::vector<std::uint16_t> Nearest, Farthest;
    };

    /// The finest level whose tiles cover the rectangle few enough across, and their shift from texels.
    std::pair<const Level*, int> LevelOver(glm::ivec2& min, glm::ivec2& max, int mostTilesAcross) const;

    int _mapSide;
    /// Texels a side of a tile of the first level, as a shift.
    int _tileShift = 0;
    std::vector<Level> _levels;
};

template <class Test>
bool ShadowDepths::AllOver(glm::ivec2 min, glm::ivec2 max, Test test, int mostTilesAcross) const {
    const auto [level, shift] = LevelOver(min, max, mostTilesAcross);
    constexpr float Step = 1.0f / 65535;
    for (int y = min.y >> shift; y <= (max.y >> shift); ++y) {
        for (int x = min.x >> shift; x <= (max.x >> shift); ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * level->Side + x;
            const glm::ivec2 first(x << shift, y << shift);
            if (!test(Tile{first, first + (1 << shift) - 1, static_cast<float>(level->Nearest[at]) * Step,
                           static_cast<float>(level->Farthest[at]) * Step}))
                return false;
        }
    }
    return true;
}

}  // namespace Branwick
