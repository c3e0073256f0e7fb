/*
 * Builds a flat water mesh centred on its object: a grid with a vertex at every cell corner, plus
 * large plain rectangles past those sides that lie on the terrain's edge. Build always makes the
 * whole mesh from the stored size, sides and reach. RunOnPast works out the sides from the
 * object's place in the world and builds again only if the result differs; OnDisable drops the
 * extensions. The stored text lets both of them rebuild in the same colour.
 */
#include "scene/terrain/WaterObject.h"

#include "game_state/model/TerrainModel.h"
#include "platform/render/HtmlColor.h"
#include "platform/render/MeshRenderer.h"
#include "scene/terrain/TerrainObject.h"

#include <algorithm>
#include <cmath>

namespace Branwick::inline Client {
namespace {

/// The outward way of each side, in the order of `Sides`.
constexpr std::array<Vec3, 4> Outwards = {Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(0, 0, 1)};

/// Two triangles over the rectangle between two corners, turned as those of the sheet's own grid.
void AddRectangle(Mesh& mesh, Vec2 from, Vec2 to) {
    // Indices count from the vertices already in the mesh, so rectangles can be added one after
    // another.
    const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
    for (const Vec3& corner :
         {Vec3(from.x, 0, from.y), Vec3(to.x, 0, from.y), Vec3(from.x, 0, to.y), Vec3(to.x, 0, to.y)})
        mesh.Positions.push_back(corner);
    mesh.Indices.insert(mesh.Indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
}

}  // namespace

void WaterObject::Build(std::string_view metaData) {
    static const MaterialRef water = MakeMaterial({.Name = "Water", .Shade = Shading::Water});
    _metaData = metaData;
    MeshRenderer& renderer = Object().FindOrAdd<MeshRenderer>();
    renderer.SetMaterial(water);
    Mesh& mesh = renderer.EnsureMesh();
    mesh.Clear();

    // Taking this from every corner centres the sheet: a size of 2 by 3 gives x from -1 to 1 and z
    // from -1.5 to 1.5.
    const Vec3 middle = Vec3(_size.X, 0, _size.Y) / 2.0f;
    const auto rowLength = static_cast<std::uint32_t>(_size.X + 1);
    for (int row = 0; row <= _size.Y; ++row) {
        for (int column = 0; column <= _size.X; ++column) {
            const auto corner = static_cast<std::uint32_t>(mesh.Positions.size());
            // Vertices go in row by row, so the one a row further on is a full row length later,
            // and is pushed only on the next pass.
            const std::uint32_t above = corner + rowLength;
            mesh.Positions.push_back(Vec3(column, 0, row) - middle);
            // The last row and column only close the cells before them: 2 by 3 cells take 3 * 4 =
            // 12 vertices but 6 pairs of triangles.
            if (row < _size.Y && column < _size.X)
                mesh.Indices.insert(mesh.Indices.end(), {corner, above, corner + 1, corner + 1, above, above + 1});
        }
    }

    // The sides that run on, and the corners between two of them.
    const Vec2 half(middle.x, middle.z);
    const auto [west, east, south, north] = _runsOn;
    const float reach = _reach;
    const std::array<float, 2> xs = {-half.x - reach, half.x + reach}, zs = {-half.y - reach, half.y + reach};
    if (west)
        AddRectangle(mesh, {xs[0], -half.y}, {-half.x, half.y});
    if (east)
        AddRectangle(mesh, {half.x, -half.y}, {xs[1], half.y});
    if (south)
        AddRectangle(mesh, {-half.x, zs[0]}, {half.x, -half.y});
    if (north)
        AddRectangle(mesh, {-half.x, half.y}, {half.x, zs[1]});
    // A corner is filled only if both sides that meet there run on; with one alone, the water
    // keeps the sheet's own width.
    for (const bool up : {false, true})
        for (const bool right : {false, true})
            if ((right ? east : west) && (up ? north : south))
                AddRectangle(mesh, {right ? half.x : xs[0], up ? half.y : zs[0]},
                             {right ? xs[1] : -half.x, up ? zs[1] : -half.y});
    // Comes last, since every vertex needs a colour, those of the added rectangles included. Text
    // that is no colour falls back to the one given at construction, and alpha is always 1.
    mesh.Colors.assign(mesh.Positions.size(), ParseHtmlColor(metaData).value_or(_color).WithAlpha(1));
}

// The object must already have its final position and rotation, because the sides are judged in
// world space.
void WaterObject::RunOnPast(const TerrainModel& terrain) {
    const Sides sides = SidesAtTheEdge(terrain);
    // On a grid of 32 by 24 cells this is (4 + 1) * 32 = 160.
    const float reach =
        (TerrainObject::BeyondReach + 1) * static_cast<float>(std::max(terrain.Width.V(), terrain.Height.V()));
    // A changed reach matters only while some side runs on, so a sheet away from the edge is not
    // rebuilt for it.
    if (sides == _runsOn && (reach == _reach || sides == Sides{}))
        return;
    _runsOn = sides;
    _reach = reach;
    Build(_metaData);
}

void WaterObject::OnDisable() {
    // A plain sheet has nothing to take back, which spares it a rebuild.
    if (_runsOn == Sides{})
        return;
    _runsOn = {};
    Build(_metaData);
}

WaterObject::Sides WaterObject::SidesAtTheEdge(const TerrainModel& terrain) const {
    // Within this of the edge, a side counts as on it.
    constexpr float Tolerance = 0.01f;
    const Vec2 grid(terrain.Width.V(), terrain.Height.V());
    const Vec3 half = Vec3(_size.X, 0, _size.Y) / 2.0f;
    Sides sides{};
    for (std::size_t side = 0; side < Outwards.size(); ++side) {
        // Multiplied part by part, this is the middle of the side: for +x on a sheet 2 wide, (1,
        // 0, 0).
        const Vec3 middle = Outwards[side] * half;
        const Vec3 at = Object().ToWorld(middle);
        // The difference of two world points gives the side's outward way with the object's
        // rotation in it, so a sheet turned by 90 degrees tests its x sides against the grid's z
        // edges.
        const Vec3 out = Object().ToWorld(middle + Outwards[side]) - at;
        // Only a side that faces straight across an edge of the grid can run on beside the ground out there.
        if (std::abs(out.x) > 0.99f * glm::length(out))
            sides[side] = out.x < 0 ? at.x <= Tolerance : at.x >= grid.x - Tolerance;
        else if (std::abs(out.z) > 0.99f * glm::length(out))
            sides[side] = out.z < 0 ? at.z <= Tolerance : at.z >= grid.y - Tolerance;
    }
    return sides;
}

}  // namespace Branwick::inline Client
