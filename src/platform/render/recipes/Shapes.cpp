/*
 * Builds the triangles for one recipe line: BuildShape finds the line's kind in ShapeKinds and
 * calls its builder, which reads the sizes from the line's tuples. The builders share a few
 * makers: Frustum for boxes and straight roofs, Extruded for flat outlines and Turned for round
 * profiles. Moved then scales, turns or shifts the result. AddFace drops triangles without area,
 * so a maker can let corners fall together at a ridge or a tip. The line's position is left to
 * PositionOf.
 */
#include "platform/render/recipes/Shapes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/render/recipes/RecipeLine.h"

namespace Branwick {
namespace {

using Faces = std::vector<ShapeFace>;
using Outline = std::vector<Vec2>;

constexpr int MainPaint = 0;
constexpr int SecondPaint = 1;
constexpr float Eaves = 0.05f;
constexpr float WindowLift = 0.006f;
constexpr float NoArea = 1e-7f;

/// The corners of a convex face go clockwise as seen from its front.
void AddFace(Faces& faces, std::span<const Vec3> corners, int paint) {
    // Fans out from the first corner, so a quad becomes 0-1-2 and 0-2-3. If two neighbouring
    // corners coincide, one of these has no area and is skipped, and a triangle remains.
    for (size_t i = 2; i < corners.size(); ++i)
        if (glm::length(glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0])) > NoArea)
            faces.push_back({{corners[0], corners[i - 1], corners[i]}, paint});
}

void AddQuad(Faces& faces, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, int paint) {
    AddFace(faces, std::array{a, b, c, d}, paint);
}

// Scales first, then turns, then shifts, so `offset` is in the final axes. It works on a copy and
// leaves the caller's faces alone.
Faces Moved(Faces faces, const Vec3& offset, const Quat& turn = Quat(1, 0, 0, 0), const Vec3& scale = Vec3(1)) {
    for (ShapeFace& face : faces)
        for (Vec3& corner : face.Corners)
            corner = offset + turn * (corner * scale);
    return faces;
}

void Append(Faces& faces, const Faces& more) {
    faces.insert(faces.end(), more.begin(), more.end());
}

Quat QuarterTurn() {
    return AroundAxis(Axis::Up, 90);
}

// Boxes and roofs.

/// A box whose top may be smaller than its base, down to a ridge or a point. `ends` paints the sides that face ±z.
Faces Frustum(const Vec3& size, const Vec2& top, int sides, int ends, std::optional<int> lid) {
    // In this order the even sides face ±x and the odd ones ±z, which is what picks the paint
    // below.
    static constexpr Vec2 Signs[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    std::array<Vec3, 4> low, high;
    for (size_t i = 0; i < 4; ++i) {
        low[i] = {Signs[i].x * size.x / 2, 0, Signs[i].y * size.z / 2};
        high[i] = {Signs[i].x * top.x / 2, size.y, Signs[i].y * top.y / 2};
    }
    Faces faces;
    for (size_t i = 0; i < 4; ++i)
        AddQuad(faces, low[i], low[(i + 1) % 4], high[(i + 1) % 4], high[i], i % 2 ? ends : sides);
    AddQuad(faces, low[3], low[2], low[1], low[0], sides);
    if (lid)
        AddFace(faces, high, *lid);
    return faces;
}

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

// The outline must not bend inwards at b, and no other point may lie in or on the triangle. Points
// are compared by value, so a second point in the same place as a corner doesn't block the cut.
bool IsEar(const Outline& outline, const Vec2& a, const Vec2& b, const Vec2& c) {
    const auto isInTheWay = [&](const Vec2& p) {
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    };
    return Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, isInTheWay);
}

/// Cuts a counter-clockwise outline into triangles by clipping its ears.
std::vector<std::array<Vec2, 3>> Triangulate(Outline outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    for (size_t i = 0; outline.size() >= 3;) {
        const size_t count = outline.size();
        if (i == count)
            throw RecipeError("the outline crosses itself");
        const std::array ear{outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]};
        if (IsEar(outline, ear[0], ear[1], ear[2])) {
            triangles.push_back(ear);
            // Starts again at the first corner, since removing one may have made ears of its
            // neighbours.
            outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(std::exchange(i, 0)));
        } else {
            ++i;
        }
    }
    return triangles;
}

/// An outline of (z, y) points, in either direction, given a width along x.
Faces Extruded(Outline outline, float width, int rim, int flanks) {
    // The sign of this sum, twice the area, tells the direction. The faces below point outwards
    // only for a counter-clockwise outline, and IsEar needs the same.
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);

    const auto left = [&](const Vec2& p) { return Vec3(-width / 2, p.y, p.x); };
    const auto right = [&](const Vec2& p) { return Vec3(width / 2, p.y, p.x); };
    Faces faces;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 &from = outline[i], &to = outline[(i + 1) % outline.size()];
        AddQuad(faces, left(from), right(from), right(to), left(to), rim);
    }
    for (const auto& [a, b, c] : Triangulate(outline)) {
        AddFace(faces, std::array{left(a), left(b), left(c)}, flanks);
        AddFace(faces, std::array{right(c), right(b), right(a)}, flanks);
    }
    return faces;
}

Faces Roof(std::string_view style, Vec3 size, bool ridgeAlongX, int cover, int ends) {
    // Swaps width and depth, builds the ridge along z and turns the result, so the styles below
    // handle one direction only.
    if (ridgeAlongX)
        return Moved(Roof(style, {size.z, size.y, size.x}, false, cover, ends), {}, QuarterTurn());
    if (style == "gable")
        return Frustum(size, {0, size.z}, cover, ends, std::nullopt);
    // The ridge is shorter than the roof by its width, which gives all four slopes the same pitch:
    // a 2 by 4 roof has a ridge of 2, and each slope runs in by 1. A shorter roof ends in a point.
    if (style == "hip")
        return Frustum(size, {0, std::max(size.z - size.x, 0.f)}, cover, cover, std::nullopt);

    // Steps of 36 degrees put the highest points at 72 and 108 degrees, so the crown is a flat
    // facet at about 0.95 of the height. The edge from the last point to the first closes the
    // underside.
    constexpr int Facets = 5;
    Outline arch;
    for (int i = 0; i <= Facets; ++i) {
        const float angle = Pi * static_cast<float>(i) / Facets;
        arch.emplace_back(std::cos(angle) * size.x / 2, std::sin(angle) * size.y);
    }
    return Moved(Extruded(arch, size.z, cover, ends), {}, QuarterTurn());
}

/// An upright rectangle that faces +z.
void AddPane(Faces& faces, const Vec3& center, const Vec2& size, int paint) {
    const Vec3 across(size.x / 2, 0, 0), up(0, size.y / 2, 0);
    AddQuad(faces, center - across - up, center + across - up, center + across + up, center - across + up, paint);
}

/// Windows on the two walls that face ±z.
Faces Windows(const Vec3& size, int columns, int rows) {
    // Counts at least one column, so that a wall without windows doesn't divide by zero.
    const Vec2 bay = Vec2(size) / Vec2(std::max(columns, 1), rows);
    Faces faces;
    for (int column = 0; column < columns; ++column) {
        for (int row = 0; row < rows; ++row) {
            const Vec2 center = (Vec2(column, row) + Vec2(0.5f, 0.55f)) * bay - Vec2(size.x / 2, 0);
            AddPane(faces, {center, size.z / 2 + WindowLift}, bay * Vec2(0.55f, 0.48f), ShapeFace::WindowPaint);
        }
    }
    Append(faces, Moved(faces, {}, AroundAxis(Axis::Up, 180)));
    return faces;
}

Faces Box(const RecipeLine& line) {
    const Vec3 size = line.Triple(1);
    const RecipeOption* taper = line.Find("top");
    const Vec2 top = taper ? Vec2(taper->Number(0), taper->Number(1)) : Vec2(size.x, size.z);

    Faces faces;
    // The roof comes first, because an empty `faces` afterwards means that the box needs a lid.
    // With several roof options the last style in this list wins.
    for (const char* style : {"gable", "hip", "vault"}) {
        if (const RecipeOption* roof = line.Find(style)) {
            // A top 0.4 wide gets eaves of 0.02 on each side; from a width of 1 upwards they stay
            // at 0.05.
            const float eaves = std::min(Eaves, std::min(top.x, top.y) * Eaves) * 2;
            const Vec3 roofSize(top.x + eaves, roof->Number(0), top.y + eaves);
            faces = Moved(Roof(style, roofSize, top.x > top.y, SecondPaint, MainPaint), {0, size.y, 0});
        }
    }
    Append(faces, Frustum(size, top, MainPaint, MainPaint, faces.empty() ? std::optional(SecondPaint) : std::nullopt));

    if (const RecipeOption* windows = line.Find("win")) {
        // The arguments are the columns on ±z, the columns on ±x and the rows, and all three are
        // required.
        const int rows = windows->Count(2, 1);
        Append(faces, Windows(size, windows->Count(0, 0), rows));
        Append(faces, Moved(Windows({size.z, size.y, size.x}, windows->Count(1, 0), rows), {}, QuarterTurn()));
    }
    return faces;
}

Faces LoneRoof(const RecipeLine& line) {
    const Vec3 size = line.Triple(1);
    // A hip roof picks its longer side, since a ridge along the shorter one would shrink to a
    // point. The others run along z unless the line says x.
    const bool alongX = line.Kind == "hip" ? size.x > size.z : line.Find("x") != nullptr;
    return Roof(line.Kind, size, alongX, MainPaint, SecondPaint);
}

Faces Wedge(const RecipeLine& line) {
    const Vec3 size = line.Triple(1);
    return Extruded({{size.z / 2, 0}, {-size.z / 2, size.y}, {-size.z / 2, 0}}, size.x, MainPaint, SecondPaint);
}

Outline PointsFrom(const RecipeLine& line, size_t first, size_t leastCount) {
    Outline points;
    // Runs up to the required count even when groups are missing, so that Pair throws for the
    // first absent one.
    for (size_t i = first; i < std::max(line.Tuples.size(), first + leastCount); ++i)
        points.push_back(line.Pair(i));
    return points;
}

Faces Prism(const RecipeLine& line) {
    return Extruded(PointsFrom(line, 2, 3), line.Scalar(1), MainPaint, SecondPaint);
}

Faces Plan(const RecipeLine& line) {
    Outline outline = PointsFrom(line, 2, 3);
    // The points are given as x and z, but Extruded reads z and y, so each pair is swapped. The
    // turn then brings y to x and stands the extrusion upright, and half the height lifts its base
    // to 0.
    for (Vec2& point : outline)
        point = {point.y, point.x};
    const float height = line.Scalar(1);
    return Moved(Extruded(outline, height, MainPaint, SecondPaint), {0, height / 2, 0}, AroundAxis(Axis::Forward, -90));
}

// Round shapes.

/// A point of a turned shape's profile, and the paint of the band that leads up to it.
struct Rim {
    float Radius;
    float Height;
    int Paint = MainPaint;
};

/// From -1 to 1, and the same on every machine.
float Scatter(unsigned seed) {
    seed = (seed ^ (seed >> 15)) * 0x2c1b3c6du;
    seed = (seed ^ (seed >> 12)) * 0x297a2d39u;
    return static_cast<float>(seed >> 16) / 32767.5f - 1;
}

/// Turns a profile round the y axis. A band between a circle and a point on the axis is a cone, or a flat lid.
Faces Turned(const std::vector<Rim>& profile, int sides, float roughness = 0) {
    const auto corner = [&](size_t ring, int side) {
        const Rim& rim = profile[ring];
        // The corner after the last is the first again, with the same seed, so a rough shape
        // closes without a gap.
        side %= sides;
        const auto seed = static_cast<unsigned>(static_cast<int>(ring) * 131 + side * 17 + sides * 1009);
        const float radius = rim.Radius * (1 + roughness * Scatter(seed));
        // Rims at height 0 or below keep their height, which leaves the base flat. A rim of radius
        // 0 isn't displaced at all, so a tip stays one point.
        const float lift = rim.Height > 0 ? roughness * rim.Radius * Scatter(~seed) / 2 : 0;
        // The half step turns a flat side towards +z: 4 sides have their corners at 45, 135, 225
        // and 315 degrees.
        const float angle = 2 * Pi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
        return Vec3(std::sin(angle) * radius, rim.Height + lift, std::cos(angle) * radius);
    };
    Faces faces;
    // The direction of the profile decides which way a band faces: going up it faces out, going in
    // it faces up, and the opposite ways reverse this.
    for (size_t ring = 1; ring < profile.size(); ++ring)
        for (int side = 0; side < sides; ++side)
            AddQuad(faces, corner(ring - 1, side), corner(ring - 1, side + 1), corner(ring, side + 1),
                    corner(ring, side), profile[ring].Paint);
    return faces;
}

int SidesOf(const RecipeLine& line, int fallback) {
    const RecipeOption* sides = line.Find("s");
    return sides ? sides->Count(0, 3) : fallback;
}

Faces Turned(const RecipeLine& line, const std::vector<Rim>& profile, int sides) {
    return Turned(profile, SidesOf(line, sides), line.OptionOr("rough", 0));
}

/// Lays an upright shape along the axis that the line names, with its `middle` at the origin.
Faces Laid(const RecipeLine& line, Faces faces, float middle = 0) {
    // A standing shape keeps its base where it is; `middle` counts only for a lying one. If the
    // line names both axes, x wins.
    if (!line.Find("x") && !line.Find("z"))
        return faces;
    const Quat turn = line.Find("x") ? AroundAxis(Axis::Forward, -90) : AroundAxis(Axis::Right, 90);
    return Moved(std::move(faces), turn * Vec3(0, -middle, 0), turn);
}

Faces Cylinder(const RecipeLine& line) {
    const std::vector<float>& size = line.Tuple(1, 2, 3);
    const float radius = size[0], height = size[1];
    const float topRadius = line.Kind == "cone" ? 0 : size.size() == 3 ? size[2] : radius;
    const std::vector<Rim> profile{{0, 0}, {radius, 0, SecondPaint}, {topRadius, height}, {0, height, SecondPaint}};
    return Laid(line, Turned(line, profile, 8), height / 2);
}

Faces Ring(const RecipeLine& line) {
    const std::vector<float>& size = line.Tuple(1, 3, 3);
    const float outer = size[0], inner = size[1], height = size[2];
    return Laid(line, Turned(line, {{inner, 0}, {outer, 0}, {outer, height}, {inner, height}, {inner, 0}}, 8),
                height / 2);
}

Faces Disc(const RecipeLine& line) {
    return Laid(line, Turned(line, {{line.Scalar(1), 0}, {0, 0}}, 8));
}

Faces Lathe(const RecipeLine& line) {
    const Outline points = PointsFrom(line, 1, 2);
    std::vector<Rim> profile{{0, points.front().y}};
    int band = -1;
    // The base and the first band share paint 0, then each band takes the next: three points give
    // 0, 0 and 1, and the lid gets 2.
    for (const Vec2& point : points)
        profile.push_back({point.x, point.y, std::max(band++, 0)});
    profile.push_back({0, points.back().y, band});
    return Laid(line, Turned(line, profile, 8));
}

/// A ball, or its upper half.
Faces Ball(const RecipeLine& line) {
    const int sides = SidesOf(line, 6);
    const bool isHalf = line.Kind == "dome";
    const int bands = isHalf ? std::max(sides / 3, 2) : sides <= 4 ? 2 : std::max(sides / 2, 3);
    const float span = isHalf ? Pi / 2 : Pi;
    std::vector<Rim> profile;
    for (int ring = bands; ring >= 0; --ring) {
        const float fromTop = span * static_cast<float>(ring) / static_cast<float>(bands);
        // Rounding can put the sine of a half turn just below 0, which would be a negative radius.
        profile.push_back({std::max(std::sin(fromTop), 0.f), std::cos(fromTop)});
    }
    return Moved(Turned(line, profile, sides), {}, Quat(1, 0, 0, 0), line.Triple(1));
}

Faces Rock(const RecipeLine& line) {
    // It starts below the ground, so that it sits on a slope too.
    const std::vector<Rim> profile{{1, -0.1f}, {0.78f, 0.42f}, {0.36f, 0.88f, SecondPaint}, {0, 1, SecondPaint}};
    return Moved(Turned(profile, SidesOf(line, 6), line.OptionOr("rough", 0.24f)), {}, Quat(1, 0, 0, 0),
                 line.Triple(1));
}

Faces Beam(const RecipeLine& line) {
    constexpr float ThinnestWithEnds = 0.1f;
    // A square's corners are its side / √2 from the centre, so a four-sided beam 0.2 wide needs a
    // radius of about 0.141.
    const float width = line.Scalar(0), radius = width / std::sqrt(2.f);
    Faces faces;
    for (size_t i = 2; i < std::max<size_t>(line.Tuples.size(), 3); ++i) {
        const Vec3 from = line.Triple(i - 1), along = line.Triple(i) - from;
        const float length = glm::length(along);
        std::vector<Rim> profile{{radius, 0}, {radius, length}};
        if (width >= ThinnestWithEnds)
            profile = {{0, 0}, {radius, 0}, {radius, length}, {0, length}};
        // An up direction parallel to the beam can't settle its turn, so an upright beam takes
        // another one.
        const bool isUpright = along.x == 0 && along.z == 0;
        const Quat turn = Facing(along, isUpright ? Axis::Forward : Axis::Up) * AroundAxis(Axis::Right, 90);
        Append(faces, Moved(Turned(profile, SidesOf(line, 4)), from, turn));
    }
    return faces;
}

// Flat shapes.

Faces Pane(const RecipeLine& line) {
    Faces faces;
    AddPane(faces, {}, line.Pair(1), MainPaint);
    if (line.Kind == "mat")
        return Moved(faces, {}, AroundAxis(Axis::Right, -90));
    return line.Find("x") ? Moved(faces, {}, QuarterTurn()) : faces;
}

Faces Sheet(const RecipeLine& line) {
    std::array corners{line.Triple(0), line.Triple(1), line.Triple(2)};
    // The cross product points to the front of the face. If it points down, two corners change
    // places so that the sheet faces up.
    if (glm::cross(corners[1] - corners[0], corners[2] - corners[0]).y < 0)
        std::swap(corners[1], corners[2]);
    return {{corners, MainPaint}};
}

struct ShapeKind {
    std::string_view Name;
    Faces (*Build)(const RecipeLine&);
};

constexpr ShapeKind ShapeKinds[] = {
    {"box", Box},     {"gable", LoneRoof}, {"hip", LoneRoof}, {"vault", LoneRoof}, {"wedge", Wedge},
    {"prism", Prism}, {"plan", Plan},      {"cyl", Cylinder}, {"cone", Cylinder},  {"ring", Ring},
    {"disc", Disc},   {"lathe", Lathe},    {"ball", Ball},    {"dome", Ball},      {"rock", Rock},
    {"beam", Beam},   {"pane", Pane},      {"mat", Pane},     {"sheet", Sheet},
};

}

std::vector<ShapeFace> BuildShape(const RecipeLine& line) {
    const auto kind = std::ranges::find(ShapeKinds, line.Kind, &ShapeKind::Name);
    if (kind == std::end(ShapeKinds))
        throw RecipeError(fmt::format("unknown shape \"{}\"", line.Kind));
    return kind->Build(line);
}

// A beam starts with its width and a sheet with a corner, so neither has a position to read.
Vec3 PositionOf(const RecipeLine& line) {
    return line.Kind == "beam" || line.Kind == "sheet" || line.Tuples.empty() ? Vec3() : line.Triple(0);
}

}
