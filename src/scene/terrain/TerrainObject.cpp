#include "scene/terrain/TerrainObject.h"

#include "game_state/rules/TerrainModelUtils.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/casts/MeshCollider.h"
#include "scene/terrain/GroundShading.h"

#include <algorithm>
#include <array>

namespace Branwick::inline Client {
namespace {

using namespace TerrainModelUtils;

/// A cell's corners, the middles of its edges and its centre, row by row.
enum Point { SW, S, SE, W, C, E, NW, N, NE, PointCount };
using CellPoints = std::array<Vec3, PointCount>;
using Triangle = std::array<Point, 3>;

struct Quarter {
    /// Its two triangles, for each of the two ways to cut it.
    std::array<std::array<Triangle, 2>, 2> Cuts;
    /// The cell whose ground may spill into it.
    Vector2I Neighbour;
};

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
    const float sw = height(0, 0), se = height(1, 0), nw = height(0, 1), ne = height(1, 1);
    const auto [lowest, highest] = std::minmax({sw, se, nw, ne});
    const std::array heights = {sw, (sw + se) / 2, se, (sw + nw) / 2, (lowest + highest) / 2, (se + ne) / 2,
                                nw, (nw + ne) / 2, ne};

    CellPoints points;
    for (int i = 0; i < PointCount; ++i)
        points[i] = Vec3(cell.X, heights[i], cell.Y) + Vec3(i % 3, 0, i / 3) * 0.5f;
    return points;
}

/// Pulls each side of the grid out to an apex half a side away; the corners stay. Returns whether the cell has a share.
bool StretchBorder(const TerrainModel& model, Vector2I cell, CellPoints& points) {
    const int width = model.Width.V(), height = model.Height.V();
    const Vec2 size(width, height);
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

void TerrainObject::OnWake() {
    CachedComponentsBehaviour::OnWake();
    Object().SetLayer(Layer);
    Object().Add<MeshRenderer>(_mesh, Material()).AlwaysScenery = true;
    Object().Add<MeshCollider>(_mesh);
    Created.Raise(Object());
}

void TerrainObject::Rebuild(const TerrainModel& model) {
    Object().SetPosition(Vec3(ChunkX, 0, ChunkY));
    std::vector<int> sources = SourcesIn(model);
    if (sources == _builtFrom)
        return;
    _builtFrom = std::move(sources);

    _rnd.Seed = model.RandomSeed.V();
    _mesh->Clear();
    for (int y = ChunkY; y < ChunkY + ChunkHeigh; ++y)
        for (int x = ChunkX; x < ChunkX + ChunkWidth; ++x)
            AddCell(model, {x, y});
}

std::vector<int> TerrainObject::SourcesIn(const TerrainModel& model) const {
    std::vector sources = {ChunkX,          ChunkY,           ChunkWidth,          ChunkHeigh,
                           model.Width.V(), model.Height.V(), model.RandomSeed.V()};
    for (int y = ChunkY; y <= ChunkY + ChunkHeigh; ++y)
        for (int x = ChunkX; x <= ChunkX + ChunkWidth; ++x)
            sources.insert(sources.end(), {GetLevel(model, x, y), GetTextureIndex(model, x, y)});
    return sources;
}

void TerrainObject::AddCell(const TerrainModel& model, Vector2I cell) {
    CellPoints points = PointsOf(model, cell);
    const bool stretched = StretchBorder(model, cell, points);
    const Vec3 origin(ChunkX, 0, ChunkY);

    for (const Quarter& quarter : Quarters) {
        for (const Triangle& triangle : quarter.Cuts[_rnd.NextInt(2)]) {
            const bool ownGround = quarter.Neighbour == Vector2I(0, 0) || _rnd.NextInt(2) == 1;
            const Vector2I source = ownGround ? cell : cell + quarter.Neighbour;
            const Vec2 uv = TerrainAtlas::UvOf(GetTextureIndex(model, source.X, source.Y));
            const std::array corners = {points[triangle[0]], points[triangle[1]], points[triangle[2]]};
            const Vec3 normal = FaceNormal(corners[0], corners[1], corners[2]);
            const Color32 shade = stretched ? GroundShading::OfBorder(points[C].y)
                                            : GroundShading::OfFacet((corners[0] + corners[1] + corners[2]) / 3.0f,
                                                                     normal, model.RandomSeed.V());

            for (const Vec3& corner : corners) {
                _mesh->Indices.push_back(static_cast<std::uint32_t>(_mesh->Positions.size()));
                _mesh->Positions.push_back(corner - origin);
                _mesh->Normals.push_back(normal);
                _mesh->Colors.push_back(shade);
                _mesh->Uvs[0].emplace_back(uv, 0, 0);
                _mesh->Uvs[1].emplace_back(corner.x, corner.z, 0, 0);
            }
        }
    }
}

}  // namespace Branwick::inline Client
