/*
 * Reads a shape from a level line and answers how far a point lies from its edge. Each shape is
 * reduced to a list of outline points, a reach around them and a flag for a filled inside, so one
 * distance formula serves them all. The constructor sets these up once; DistanceTo then joins the
 * distance to the outline, the inside test and some noise that makes the edge ragged.
 */
#include "level_packer/Region.h"

#include <algorithm>
#include <limits>

#include "platform/core/Numbers.h"
#include "platform/core/Random.h"

namespace Branwick {
namespace {

constexpr float RaggedEdgeWavelength = 5;
constexpr float Far = 1e6f;

float DistanceToSegment(const Vec2& point, const Vec2& from, const Vec2& to) {
    const Vec2 along = to - from;
    // The share of the way at which the point is level with the segment. From (0, 0) to (4, 0),
    // the point (1, 3) gives 4 / 16 = 0.25, so the nearest place is (1, 0), at distance 3. Equal
    // ends would divide by zero.
    const float share = from == to ? 0 : glm::dot(point - from, along) / glm::dot(along, along);
    return glm::distance(point, Lerp(from, to, share));
}

}

float Noise(const Vec2& point, std::uint64_t seed) {
    const int x = FloorToInt(point.x), y = FloorToInt(point.y);
    const auto corner = [&](std::int64_t east, std::int64_t north) {
        // The value depends on the seed and the corner alone, so neighbouring cells agree on the
        // corners they share and the noise has no jumps between them.
        return RandomSource(seed * 1000003 + static_cast<std::uint64_t>((x + east) * 7919 + (y + north) * 104729))
            .Range(-1.f, 1.f);
    };
    const Vec2 blend = glm::smoothstep(0.f, 1.f, point - Vec2(x, y));
    return Lerp(Lerp(corner(0, 0), corner(1, 0), blend.x), Lerp(corner(0, 1), corner(1, 1), blend.x), blend.y);
}

Region::Region(Line& line, std::uint64_t seed) : _roughness(line.NumberOption("rough").value_or(0)), _seed(seed) {
    const std::string shape = line.Word();
    if (shape == "circle") {
        _outline = {line.Point()};
        _reach = line.Number();
    } else if (shape == "rect") {
        const Vec2 from = line.Point(), to = line.Point();
        // The corners go round the rectangle; going straight from one given corner to the other
        // would make its diagonal an edge. Either pair of opposite corners will do.
        _outline = {from, {to.x, from.y}, to, {from.x, to.y}};
    } else if (shape == "path" || shape == "poly") {
        // A path is given by its full width, but the reach counts from the middle line to one
        // side.
        _reach = shape == "path" ? line.Number() / 2 : 0;
        do
            _outline.push_back(line.Point());
        while (line.HasPoint());
    } else if (shape != "all") {
        line.Fail("\"" + shape + "\" is none of all, circle, rect, path and poly");
    }
    _filled = shape == "rect" || shape == "poly";
    // Repeating the first point makes the closing edge an ordinary pair of neighbours for the
    // loops below.
    if (_filled)
        _outline.push_back(_outline.front());
}

float Region::DistanceTo(const Vec2& point) const {
    if (_outline.empty())
        return -Far;
    const float distance = DistanceToOutline(point);
    // A circle of radius 5 has its centre as outline, so a point 7 away gives 7 - 5 = 2 and one 3
    // away gives -2. The noise moves the edge by at most the roughness.
    return (_filled && Encloses(point) ? -distance : distance) - _reach +
           _roughness * Noise(point / RaggedEdgeWavelength, _seed);
}

float Region::DistanceToOutline(const Vec2& point) const {
    float nearest = glm::distance(point, _outline.front());
    for (size_t i = 1; i < _outline.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(point, _outline[i - 1], _outline[i]));
    return nearest;
}

bool Region::Encloses(const Vec2& point) const {
    bool inside = false;
    for (size_t i = 1; i < _outline.size(); ++i) {
        const Vec2 &from = _outline[i - 1], &to = _outline[i];
        // Counts the edges that a ray towards greater x crosses; an odd number means inside.
        // Comparing both ends with the same strict test counts a shared corner once and skips
        // level edges, whose height of zero would be a divisor.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y))
            inside = !inside;
    }
    return inside;
}

}
