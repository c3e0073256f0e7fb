// A part of the ground, as a level source names it: a shape, perhaps with a ragged edge.
#pragma once

#include <cstdint>
#include <vector>

#include "level_packer/Line.h"

namespace Branwick {

/// Smooth, from -1 to 1, with features about one unit across.
float Noise(const Vec2& point, std::uint64_t seed);

class Region {
public:
    Region(Line& line, std::uint64_t seed);

    /// To the edge; negative inside.
    float DistanceTo(const Vec2& point) const;

private:
    float DistanceToOutline(const Vec2& point) const;
    bool Encloses(const Vec2& point) const;

    /// None for the whole terrain.
    std::vector<Vec2> _outline;
    bool _filled = false;
    float _reach = 0;
    float _roughness = 0;
    std::uint64_t _seed;
};

}
