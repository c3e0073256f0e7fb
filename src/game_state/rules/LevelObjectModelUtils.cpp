/*
 * Works out which grid cells a placed object covers and what follows from that: where it may
 * stand, which objects lie on given cells, which cells block or allow deletion and which are
 * flooded. The queries rest on one footprint, made from the template's size, the rotation, the
 * scale and the offset, then clipped to the terrain. GetBestPosition turns a world point into a
 * cell and an offset, and GetPosition turns those back into a world point. Flooding marks cells in
 * GameCaches and empties their rails in the model.
 */
#include "game_state/rules/LevelObjectModelUtils.h"

#include "game_state/GameCaches.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>

namespace Branwick::inline Shared {

namespace LevelObjectModelUtils {

namespace {

// Keeps a bridge's deck clear of the ground at its ends.
constexpr float BridgeLift = 0.035f;

// The cells from Low up to but not including High.
struct CellRange {
    Vector2I Low;
    Vector2I High;

    bool Contains(Vector2I cell) const {
        return cell.X >= Low.X && cell.X < High.X && cell.Y >= Low.Y && cell.Y < High.Y;
    }
};

// Along world x and z.
Vec2 Extent(const LevelObjectParameters& parameters, float rotation) {
    // The angle is compared exactly, so it should come from NormalizeAngle; at 89.9 the footprint
    // would not turn. An object of 3 by 2 cells covers 2 by 3 at 90 degrees.
    const bool turned = !parameters.FreeRotation && (rotation == 90 || rotation == 270);
    return turned ? Vec2(parameters.Height, parameters.Width) : Vec2(parameters.Width, parameters.Height);
}

// The cell is the footprint's lowest corner: cell (4, 7) with an extent of (3, 2) has its centre
// at (5.5, 8).
Vec2 Centre(Vector2I cell, Vec2 extent) {
    return Vec2(cell.X, cell.Y) + extent * 0.5f;
}

// Scale and offset come from level files, so the edges are clipped before anything loops between them.
Vector2I NearestVertex(Vec2 point, const TerrainModel& terrain) {
    // Clipping comes before rounding, so a huge edge never reaches the conversion to int. The
    // limit itself is a valid result, as the high edge of a range is exclusive.
    const auto clipped = [](float edge, int limit) { return edge > 0 ? RoundToInt(std::min(edge, float(limit))) : 0; };
    return {clipped(point.x, terrain.Width.V()), clipped(point.y, terrain.Height.V())};
}

// Scaling grows the footprint around its centre. A 2 by 2 object at cell (4, 4) with no offset and
// a scale of 2 has its centre at (5, 5) and covers cells 3 to 6 on both axes.
CellRange Footprint(const LevelObjectModel& object, const LevelObjectParameters& parameters,
                    const TerrainModel& terrain) {
    const Vec2 extent = Extent(parameters, object.Rotation.V());
    const Vec2 centre = Centre(object.Cell.V(), extent) + Vec2(object.Offset.V().x, object.Offset.V().z);
    const Vec2 half = extent * object.Scale.V() * 0.5f;
    return {NearestVertex(centre - half, terrain), NearestVertex(centre + half, terrain)};
}

// A cell under several matching objects appears once for each of them, so the result may hold
// duplicates.
template <class Test>
std::vector<int> CellsUnder(const BWModel& model, const ConfigurationHolder& controller, Test counts) {
    std::vector<int> indices;
    for (const auto& [id, object] : model.LevelObjectsModel.Objects) {
        const LevelObjectParameters* parameters = object.GetParameters(controller);
        if (parameters && counts(*parameters, object))
            std::ranges::copy(GetAffectedCellIndices(object, *parameters, model.TerrainModel),
                              std::back_inserter(indices));
    }
    return indices;
}

}

// Empty when both edges of an axis round to the same vertex, as for an object that lies wholly
// outside the terrain.
std::vector<Vector2I> GetAffectedCells(const LevelObjectModel& object, const LevelObjectParameters& parameters,
                                       const TerrainModel& terrain) {
    const CellRange range = Footprint(object, parameters, terrain);
    std::vector<Vector2I> cells;
    for (int x = range.Low.X; x < range.High.X; ++x)
        for (int y = range.Low.Y; y < range.High.Y; ++y)
            cells.emplace_back(x, y);
    return cells;
}

std::vector<int> GetAffectedCellIndices(const LevelObjectModel& object, const LevelObjectParameters& parameters,
                                        const TerrainModel& terrain) {
    std::vector<int> indices;
    for (const Vector2I cell : GetAffectedCells(object, parameters, terrain))
        indices.push_back(TerrainModelUtils::GetCellIndex(terrain, cell));
    return indices;
}

float NormalizeAngle(float angle, const LevelObjectParameters& parameters) {
    if (parameters.FreeRotation)
        return angle;

    // fmod keeps the sign of the angle, so -90 stays -90 here and becomes 270 below.
    float turn = std::fmod(angle, 360.0f);
    if (turn < 0)
        turn += 360;
    // The first match wins, so halves round up: 44 gives 0 and 45 gives 90. From 315 on nothing
    // matches, and the angle wraps to 0.
    for (const float quarter : {0.0f, 90.0f, 180.0f, 270.0f})
        if (turn < quarter + 45)
            return quarter;
    return 0;
}

GridPlacement GetBestPosition(const TerrainModel& terrain, const LevelObjectParameters& parameters, Vec3 position,
                              float rotation, bool adjustAltitude) {
    const Vec2 extent = Extent(parameters, rotation);
    const Vec2 wanted(position.x, position.z);
    const Vec2 corner = wanted - extent * 0.5f;
    const Vector2I cell(RoundToInt(corner.x), RoundToInt(corner.y));

    const Vec2 centre = Centre(cell, extent);
    const Vec2 play = extent * parameters.PlacementTolerance * 0.5f;
    const Vec2 point = glm::clamp(wanted, centre - play, centre + play);
    // Measured from the ground under the clamped point, not the wanted one, because GetPosition
    // adds the offset to the surface at that same point.
    const float altitude =
        adjustAltitude ? 0 : position.y - TerrainModelUtils::GetMeshHeight(terrain, point.x, point.y);
    return {cell, {point.x - centre.x, altitude, point.y - centre.y}};
}

// The rotation must be the one the cell was chosen with, since a turned footprint has another
// centre. The offset's z goes with the grid's y.
Vec3 GetPosition(const TerrainModel& terrain, const LevelObjectParameters& parameters, Vector2I cell, float angle,
                 Vec3 offset) {
    const Vec2 centre = Centre(cell, Extent(parameters, angle));
    Vec3 position = TerrainModelUtils::GetPointOnSurface(terrain, offset.x + centre.x, offset.z + centre.y);
    position.y += offset.y;
    if (parameters.IsBridge)
        position.y += BridgeLift;
    return position;
}

// The pointers lead to the model's own objects, so they must not be kept once an object may have
// been removed. An object is listed once, however many of the cells it covers.
std::vector<LevelObjectModel*> GetObjectsOnCells(BWModel& model, const ConfigurationHolder& controller,
                                                 std::span<const Vector2I> cells) {
    std::vector<LevelObjectModel*> objects;
    for (auto&& [id, object] : model.LevelObjectsModel.Objects) {
        const LevelObjectParameters* parameters = object.GetParameters(controller);
        if (!parameters)
            continue;
        const CellRange footprint = Footprint(object, *parameters, model.TerrainModel);
        if (std::ranges::any_of(cells, [&](Vector2I cell) { return footprint.Contains(cell); }))
            objects.push_back(&object);
    }
    return objects;
}

std::vector<LevelObjectModel*> GetObjectsOnCell(BWModel& model, const ConfigurationHolder& controller, Vector2I cell) {
    return GetObjectsOnCells(model, controller, {&cell, 1});
}

// DoNotBlockDeletion lifts only the block of a permanent object; an immutable one blocks
// regardless unless it is a bridge.
std::vector<int> GetBlockedCells(const BWModel& model, const ConfigurationHolder& controller) {
    return CellsUnder(model, controller, [](const LevelObjectParameters& parameters, const LevelObjectModel& object) {
        return (parameters.IsPermanentChecked(object) && !parameters.DoNotBlockDeletionChecked(object)) ||
               (parameters.IsImmutable && !parameters.IsBridge);
    });
}

// Not the complement of GetBlockedCells: a bridge that is immutable but not permanent puts its
// cells in neither list, and overlapping objects can put a cell in both.
std::vector<int> GetDeletableCells(const BWModel& model, const ConfigurationHolder& controller) {
    return CellsUnder(model, controller, [](const LevelObjectParameters& parameters, const LevelObjectModel& object) {
        return !parameters.IsPermanentChecked(object) && !parameters.IsImmutable &&
               !parameters.DoNotBlockDeletionChecked(object);
    });
}

void MakeRailsFloodedUnderLevelObject(BWModel& model, const LevelObjectParameters& parameters,
                                      const LevelObjectModel& object) {
    const TerrainModel& terrain = model.TerrainModel;
    const Vec3 position = GetPosition(terrain, parameters, object.Cell.V(), object.Rotation.V(), object.Offset.V());
    // Rounded up to a whole terrain level. A surface at 1.2 levels counts as 2, so a cell whose
    // lowest corner is at 1 is flooded and one at 2 stays dry.
    const float surfaceLevel = std::ceil(position.y / TerrainModel::LevelHeight);

    for (const int index : GetAffectedCellIndices(object, parameters, terrain)) {
        const int lowest = TerrainModelUtils::LowestCorner(TerrainModelUtils::GetSurfaceLevels(terrain, index));
        // The height test comes first, so cells that stay dry are never marked; rails are emptied
        // only where SetFlooded returns true.
        if (float(lowest) < surfaceLevel && GameCaches::SetFlooded(index))
            model.RailsModel.Rails.SetAt(index, DirectionMask::Empty);
    }
}

// Clears the old marks first, because the loop only adds flood and would otherwise leave it where
// an object no longer lies.
void RecalculateFloodedCells(BWModel& model, const ConfigurationHolder& controller) {
    GameCaches::ClearFlood(model.RailsModel);
    for (const auto& [id, object] : model.LevelObjectsModel.Objects) {
        const LevelObjectParameters* parameters = object.GetParameters(controller);
        if (parameters && parameters->RailsRestrictedUderSurface)
            MakeRailsFloodedUnderLevelObject(model, *parameters, object);
    }
}

}

}
