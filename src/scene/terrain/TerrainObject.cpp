/*
 * Builds the mesh of one chunk of terrain and a second one for the ground that runs on beyond the
 * grid. Rebuild gathers the numbers the meshes depend on and stops if they equal those of the last
 * build; otherwise it walks the cells row by row. AddCell cuts each cell into eight triangles and
 * hands any that touch the grid's edge on to AddBeyond and AddCornerBeyond. All cells of a chunk
 * draw from one random sequence, so the order of cells, quarters and draws is part of the level's
 * look. Vertices are stored relative to the chunk's corner.
 */
#include "scene/terrain/TerrainObject.h"

#include "game_state/rules/TerrainModelUtils.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/casts/MeshCollider.h"
#include "scene/terrain/GroundShading.h"

#include <algorithm>
#include <array>
#include <map>

namespace Branwick::inline Client {
namespace {

using namespace TerrainModelUtils;

/// A cell's corners, the middles of its edges and its centre, row by row.
enum Point { SW, S, SE, W, C, E, NW, N, NE, PointCount };
using CellPoints = std::array<Vec3, PointCount>;
using Triangle = std::array<Point, 3>;

// A quarter of a cell, half a cell wide, between the cell's centre and one of its corners.
struct Quarter {
    /// Its two triangles, for each of the two ways to cut it.
    std::array<std::array<Triangle, 2>, 2> Cuts;
    /// The cell whose ground may spill into it.
    Vector2I Neighbour;
};

// In order south-west, south-east, north-west and north-east. The first cut of each runs from
// south-west to north-east, the second the other way. All triangles are wound to face up, which
// FaceNormal and the collider's mesh depend on, so keep the order of points when editing. The
// south-west quarter has no neighbour and keeps its own ground.
const std::array<Quarter, 4> Quarters = {{
    {{{{{{SW, C, S}, {SW, W, C}}}, {{{SW, W, S}, {S, W, C}}}}}, {0, 0}},
    {{{{{{S, E, SE}, {S, C, E}}}, {{{S, C, SE}, {SE, C, E}}}}}, {1, 0}},
    {{{{{{W, N, C}, {W, NW, N}}}, {{{W, NW, C}, {C, NW, N}}}}}, {0, 1}},
    {{{{{{C, NE, E}, {C, N, NE}}}, {{{C, N, E}, {E, N, NE}}}}}, {1, 1}},
}};

CellPoints PointsOf(const TerrainModel& model, Vector2I cell) {
    const auto height = [&](int east, int north) {
        return static_cast<float>(GetLevel(model, cell.X + east, cell.Y + north)) * TerrainModel::LevelHeight;
    };
    // Levels belong to the corners of cells, so a cell reads one column and one row past itself.
    // The middle of an edge depends only on the two corners that both cells share, so neighbours
    // meet without a gap. The centre lies halfway between the lowest and highest corner, not at
    // the mean of four: heights 0, 0, 0 and 2 give 1, not 0.5.
    const float sw = height(0, 0), se = height(1, 0), nw = height(0, 1), ne = height(1, 1);
    const auto [lowest, highest] = std::minmax({sw, se, nw, ne});
    const std::array heights = {sw, (sw + se) / 2, se, (sw + nw) / 2, (lowest + highest) / 2, (se + ne) / 2,
                                nw, (nw + ne) / 2, ne};

    CellPoints points;
    // Follows the order of Point: E is 5, so it lies 2 halves east and 1 half north.
    for (int i = 0; i < PointCount; ++i)
        points[i] = Vec3(cell.X, heights[i], cell.Y) + Vec3(i % 3, 0, i / 3) * 0.5f;
    return points;
}

/// The points of a cell that its side of the grid pulls outwards, and the way that side faces.
struct Side {
    std::array<Point, 3> Points;
    Vec3 Outwards;
};

/// West, east, south and north, of the cells that have them.
std::vector<Side> SidesOf(const TerrainModel& model, Vector2I cell) {
    // A cell in a corner of the grid gets two sides, and a cell inside the grid none.
    std::vector<Side> sides;
    if (cell.X == 0)
        sides.push_back({{SW, W, NW}, {-1, 0, 0}});
    if (cell.X == model.Width.V() - 1)
        sides.push_back({{SE, E, NE}, {1, 0, 0}});
    if (cell.Y == 0)
        sides.push_back({{SW, S, SE}, {0, 0, -1}});
    if (cell.Y == model.Height.V() - 1)
        sides.push_back({{NW, N, NE}, {0, 0, 1}});
    return sides;
}

bool IsGridCorner(const TerrainModel& model, Vector2I cell, Point point) {
    const bool west = cell.X == 0, east = cell.X == model.Width.V() - 1;
    const bool south = cell.Y == 0, north = cell.Y == model.Height.V() - 1;
    return (point == SW && west && south) || (point == SE && east && south) || (point == NW && west && north) ||
           (point == NE && east && north);
}

bool IsOn(const Side& side, Point point) {
    return std::ranges::find(side.Points, point) != side.Points.end();
}

/// The tile and level that are most common around the grid's edge, smaller ones first on a tie.
TerrainObject::OuterGround CalmGroundOf(const TerrainModel& model) {
    const int width = model.Width.V(), height = model.Height.V();
    // Ordered maps are needed here: they run from the smallest key up and max_element keeps the
    // first maximum, which settles a tie.
    std::map<int, int> tiles, levels;
    for (int x = 0; x < width; ++x)
        for (const int y : {0, height - 1}) {
            ++tiles[GetTextureIndex(model, x, y)];
            // Corners number one more than cells along a side, so the far edge is row height - 1
            // for tiles but row height for levels.
            ++levels[GetLevel(model, x, y == 0 ? 0 : height)];
        }
    // Leaves out the first and last row, whose cells are already counted.
    for (int y = 1; y + 1 < height; ++y)
        for (const int x : {0, width - 1}) {
            ++tiles[GetTextureIndex(model, x, y)];
            ++levels[GetLevel(model, x == 0 ? 0 : width, y)];
        }
    const auto commonest = [](const std::map<int, int>& counts) {
        return counts.empty()
                   ? 0
                   : std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; })->first;
    };
    return {commonest(tiles), commonest(levels)};
}

/// Pulls each side of the grid out to an apex half a side away; the corners stay. Returns whether the cell has a share.
bool StretchBorder(const TerrainModel& model, Vector2I cell, CellPoints& points) {
    const int width = model.Width.V(), height = model.Height.V();
    const Vec2 size(width, height);
    // The distance along the side to its nearer end. On a side of 10, the western points at z 3,
    // 3.5 and 4 move to x -3, -3.5 and -4, and the apex at z 5 moves to -5. At a corner the
    // distance is 0, so it stays. Heights are left alone.
    const auto eastWest = [&](const Vec3& point) { return 2 * cell.Y < height ? point.z : size.y - point.z; };
    const auto northSouth = [&](const Vec3& point) { return 2 * cell.X < width ? point.x : size.x - point.x; };

    if (cell.X == 0)
        for (const Point point : {SW, W, NW})
            points[point].x = -eastWest(points[point]);
    if (cell.X == width - 1)
        for (const Point point : {SE, E, NE})
            points[point].x = size.x + eastWest(points[point]);
    if (cell.Y == 0)
        for (const Point point : {SW, S, SE})
            points[point].z = -northSouth(points[point]);
    if (cell.Y == height - 1)
        for (const Point point : {NW, N, NE})
            points[point].z = size.y + northSouth(points[point]);
    return cell.X == 0 || cell.Y == 0 || cell.X == width - 1 || cell.Y == height - 1;
}

}  // namespace

const ObjectTemplate& TerrainObject::Template() {
    static const ObjectTemplate chunk("Terrain", [](SceneObject& object) { object.Add<TerrainObject>(); });
    return chunk;
}

// The renderer and the collider are given the same mesh, which Rebuild later empties and refills
// in place.
void TerrainObject::OnWake() {
    CachedComponentsBehaviour::OnWake();
    Object().SetLayer(Layer);
    Object().Add<MeshRenderer>(_mesh, Material()).AlwaysScenery = true;
    Object().Add<MeshCollider>(_mesh);
    // Seen only, never hit: no cell lies out there.
    auto& beyond = Object().CreateChild("Beyond").Add<MeshRenderer>(_beyond, Material());
    beyond.AlwaysScenery = true;
    beyond.CastsShadows = false;
    // Raised last, so that listeners find the renderer, the collider and the child in place.
    Created.Raise(Object());
}

void TerrainObject::Rebuild(const TerrainModel& model) {
    Object().SetPosition(Vec3(ChunkX, 0, ChunkY));
    const bool onEdge =
        ChunkX == 0 || ChunkY == 0 || ChunkX + ChunkWidth >= model.Width.V() || ChunkY + ChunkHeigh >= model.Height.V();
    // Comes before SourcesIn, which includes it in the comparison. A chunk away from the edge
    // never shows calm ground, so it keeps the default and is not rebuilt when the commonest edge
    // tile changes.
    _calm = onEdge ? CalmGroundOf(model) : OuterGround{};
    std::vector<int> sources = SourcesIn(model);
    if (sources == _builtFrom)
        return;
    _builtFrom = std::move(sources);

    // Starts the sequence afresh for each build; carrying on from the last one would cut the
    // facets differently after every edit.
    _rnd.Seed = model.RandomSeed.V();
    _mesh->Clear();
    _beyond->Clear();
    for (int y = ChunkY; y < ChunkY + ChunkHeigh; ++y)
        for (int x = ChunkX; x < ChunkX + ChunkWidth; ++x)
            AddCell(model, {x, y});
}

std::vector<int> TerrainObject::SourcesIn(const TerrainModel& model) const {
    std::vector sources = {ChunkX,          ChunkY,           ChunkWidth,           ChunkHeigh,
                           model.Width.V(), model.Height.V(), model.RandomSeed.V(), _calm.Tile,
                           _calm.Level};
    // The bounds are inclusive because the last cells also read the levels and tiles of the next
    // column and row. Without these, an edit just across the chunk's border would leave this mesh
    // out of date. A chunk of 2 by 2 cells thus compares 9 pairs after the 9 numbers above.
    for (int y = ChunkY; y <= ChunkY + ChunkHeigh; ++y)
        for (int x = ChunkX; x <= ChunkX + ChunkWidth; ++x)
            sources.insert(sources.end(), {GetLevel(model, x, y), GetTextureIndex(model, x, y)});
    return sources;
}

void TerrainObject::AddCell(const TerrainModel& model, Vector2I cell) {
    const CellPoints flat = PointsOf(model, cell);
    // The unstretched points are kept to tell later which triangles were pulled out.
    CellPoints points = flat;
    const bool stretched = StretchBorder(model, cell, points);
    const Vec3 origin(ChunkX, 0, ChunkY);
    const std::vector<Side> sides = SidesOf(model, cell);
    // Grows with the longer side, so that a larger grid gets a wider surround.
    const float reach = BeyondReach * static_cast<float>(std::max(model.Width.V(), model.Height.V()));
    const Vec2 calmUv = TerrainAtlas::UvOf(_calm.Tile);
    const Color32 calmShade = GroundShading::OfBorder(static_cast<float>(_calm.Level) * TerrainModel::LevelHeight);
    std::vector<Vec3> cornersOut;

    for (const Quarter& quarter : Quarters) {
        // One draw picks the cut for the whole quarter. The next line draws once more per
        // triangle, but is cut short in the south-west quarter, so a cell takes 1 + 3 * 3 = 10
        // draws. Another draw, or one moved, would change every cell after it in the chunk.
        for (const Triangle& triangle : quarter.Cuts[_rnd.NextInt(2)]) {
            const bool ownGround = quarter.Neighbour == Vector2I(0, 0) || _rnd.NextInt(2) == 1;
            const Vector2I source = ownGround ? cell : cell + quarter.Neighbour;
            const Vec2 uv = TerrainAtlas::UvOf(GetTextureIndex(model, source.X, source.Y));
            const std::array corners = {points[triangle[0]], points[triangle[1]], points[triangle[2]]};
            const Vec3 normal = FaceNormal(corners[0], corners[1], corners[2]);
            // The centre is never pulled out, so its height stands for the whole cell. This shade
            // goes to all of an edge cell's triangles that stay in place, and its alpha of 0
            // leaves the cell grid off them.
            const Color32 shade = stretched ? GroundShading::OfBorder(points[C].y)
                                            : GroundShading::OfFacet((corners[0] + corners[1] + corners[2]) / 3.0f,
                                                                     normal, model.RandomSeed.V());

            // A facet pulled out of the grid takes the calm ground: in its cell's own it would be drawn out into a
            // long streak, and the edge's cells into a fan of them.
            const bool pulledOut =
                std::ranges::any_of(triangle, [&](Point point) { return points[point] != flat[point]; });
            // Lit as level ground too: the slope of a long facet from a bank at the edge would show as a stripe.
            for (const Vec3& corner : corners)
                AddVertex(*_mesh, corner - origin, pulledOut ? Axis::Up : normal, pulledOut ? calmShade : shade,
                          pulledOut ? calmUv : uv);
            // Each triangle edge that lies on the grid's side gets a strip outwards. A cell's side
            // is made of two such edges, from corner to middle and from middle to corner.
            for (const Side& side : sides)
                for (std::size_t i = 0; i < triangle.size(); ++i)
                    if (const Point from = triangle[i], to = triangle[(i + 1) % 3]; IsOn(side, from) && IsOn(side, to))
                        AddBeyond(points[from] - origin, points[to] - origin, side.Outwards * reach, calmShade, calmUv);
            // The strips leave an empty square diagonally outside each grid corner. With one of
            // the two cuts both triangles of the quarter touch that corner, so cornersOut makes
            // sure it is filled only once.
            for (const Point point : triangle)
                if (IsGridCorner(model, cell, point) &&
                    std::ranges::find(cornersOut, points[point]) == cornersOut.end()) {
                    cornersOut.push_back(points[point]);
                    AddCornerBeyond(points[point], origin, reach, calmShade, calmUv);
                }
        }
    }
}

// Vertices are not shared between triangles, so that each facet keeps a flat normal and colour of
// its own.
void TerrainObject::AddVertex(Mesh& mesh, const Vec3& position, const Vec3& normal, Color32 shade, Vec2 uv) {
    // Must come before the position is added, while the size is still the new vertex's index.
    mesh.Indices.push_back(static_cast<std::uint32_t>(mesh.Positions.size()));
    mesh.Positions.push_back(position);
    mesh.Normals.push_back(normal);
    mesh.Colors.push_back(shade);
    mesh.Uvs[0].emplace_back(uv, 0, 0);
    // Adds the chunk's offset back: x 3.5 in a chunk at 16 is stored as 19.5, so the values run on
    // across chunks.
    mesh.Uvs[1].emplace_back(position.x + static_cast<float>(ChunkX), position.z + static_cast<float>(ChunkY), 0, 0);
}

void TerrainObject::AddBeyond(const Vec3& from, const Vec3& to, const Vec3& outwards, Color32 shade, Vec2 uv) {
    std::array quad = {from, to, to + outwards, from + outwards};
    // A negative y means the quad would face down. Swapping the second and fourth points reverses
    // it while both triangles still cover it. An edge running north on the west side is such a
    // case.
    if (glm::cross(quad[1] - quad[0], quad[2] - quad[0]).y < 0)
        std::swap(quad[1], quad[3]);
    // Lit as level ground whatever the slope of its edge, so that it shows no stripe of light and shade.
    for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}})
        for (const int corner : {a, b, c})
            AddVertex(*_beyond, quad[corner], Axis::Up, shade, uv);
}

// Takes the corner in grid coordinates, unlike AddBeyond, and makes it relative to the chunk
// itself.
void TerrainObject::AddCornerBeyond(const Vec3& corner, const Vec3& origin, float reach, Color32 shade, Vec2 uv) {
    const Vec3 eastWest(corner.x <= 0 ? -reach : reach, 0, 0);
    const Vec3 northSouth(0, 0, corner.z <= 0 ? -reach : reach);
    const Vec3 from = corner - origin;
    std::array quad = {from, from + eastWest, from + eastWest + northSouth, from + northSouth};
    // True for the south-west and north-east corners, where both directions have the same sign.
    if (glm::cross(quad[1] - quad[0], quad[2] - quad[0]).y < 0)
        std::swap(quad[1], quad[3]);
    for (const auto& [a, b, c] : {std::array{0, 1, 2}, std::array{0, 2, 3}})
        for (const int point : {a, b, c})
            AddVertex(*_beyond, quad[point], Axis::Up, shade, uv);
}

}  // namespace Branwick::inline Client
