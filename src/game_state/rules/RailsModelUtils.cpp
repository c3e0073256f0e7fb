/*
 * Reads the track state of single cells and builds the spline that a vehicle follows through one.
 * A curve request orders the rail's two ends by the direction of entry, packs cell, ends and deck
 * flags into a key, and works the curve out from surface points only if GameCaches::RailCurves
 * does not hold it yet. That shared cache is good for one state of ground, bridges and tunnels, so
 * RailCurvesGeneration has to run before a lookup to drop the curves of an earlier state. Other
 * functions here pick the rail of a switch and decide whether an old rail yields to a new one.
 */
#include "game_state/rules/RailsModelUtils.h"

#include "game_state/GameCaches.h"
#include "game_state/model/RailsModel.h"
#include "game_state/model/TerrainModel.h"
#include "game_state/model/VagonModel.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

namespace Branwick::inline Shared {

namespace RailsModelUtils {

namespace {

// How far a control point continues the neighbour's rail into the cell, as a fraction of that rail's length.
constexpr float ControlPointReach = 0.3f;

template <class T>
T AtCell(const ListModelProperty<T>& list, const TerrainModel& terrain, Vector2I cell) {
    // The index is checked against the list as well as for being negative, so a list shorter than
    // the grid also gives the default value.
    const int index = TerrainModelUtils::GetCellIndex(terrain, cell);
    return index >= 0 && index < list.Count() ? list[index] : T{};
}

Vector4I LevelsUnderTrack(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell, bool onBridge,
                          bool inTunnel) {
    // The flags tell how the vehicle travels, not what this cell holds. A curve also asks about
    // neighbouring cells, and past the end of a deck, where the mask is empty, the ground counts.
    if (onBridge && !GetBridgeMask(terrain, rails, cell).IsEmpty())
        return GetBridgeSurfaceLevels(terrain, rails, cell);
    if (inTunnel && !GetTunnelMask(terrain, rails, cell).IsEmpty())
        return GetTunnelSurfaceLevels(terrain, rails, cell);
    return TerrainModelUtils::GetSurfaceLevels(terrain, cell);
}

}

DirectionMask GetRails(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell) {
    return AtCell(rails.Rails, terrain, cell);
}

bool GetArrowState(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell) {
    return AtCell(rails.ArrowDirection, terrain, cell);
}

DirectionMask GetUndeletable(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell) {
    return AtCell(rails.Undeletable, terrain, cell);
}

DirectionMask GetBridgeMask(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell) {
    return AtCell(rails.Bridges, terrain, cell);
}

DirectionMask GetTunnelMask(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell) {
    return AtCell(rails.Tunnels, terrain, cell);
}

Vector4I GetBridgeSurfaceLevels(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell) {
    return AtCell(rails.BridgeSurfaceLevels, terrain, cell);
}

Vector4I GetTunnelSurfaceLevels(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell) {
    return AtCell(rails.TunnelSurfaceLevels, terrain, cell);
}

void SetArrowDirection(const TerrainModel& terrain, RailsModel& rails, Vector2I cell, DirectionMask mask) {
    // Any mask other than RailsA, even one that is no part of the cell's track, selects the second
    // rail.
    const bool isFirst = mask == RailsUtils::SplitMask(GetRails(terrain, rails, cell)).RailsA;
    rails.ArrowDirection.SetAt(TerrainModelUtils::GetCellIndex(terrain, cell), isFirst);
}

DirectionMask GetSingleDirectionRails(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell,
                                      bool alternative) {
    const DirectionMask track = GetRails(terrain, rails, cell);
    if (track.IsEmpty() || RailsUtils::IsValidRail(track))
        return track;

    const auto [first, second] = RailsUtils::SplitMask(track);
    // An arrow state of true stands for the first rail and `alternative` flips the choice: true
    // and false give the first, true and true the second, false and true the first again.
    return GetArrowState(terrain, rails, cell) != alternative ? first : second;
}

Vec3 GetSurfacePoint(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell, Direction direction,
                     bool onBridge, bool inTunnel) {
    const Vector2I step = direction.Delta();

    // The middle of an edge takes the level of one of its corners, never their mean.
    const Vector4I levels = LevelsUnderTrack(terrain, rails, cell, onBridge, inTunnel);
    // X is the corner at low x and low y, Y the one at high x, Z the one at high y, and W is high
    // in both. Steps of -1, 0 and 1 become 0, 0.5 and 1 within the cell, so step (1, 0) in cell
    // (3, 7) gives x 4, z 7.5 and the height of levels.Y.
    const int level = step.Y > 0 ? (step.X > 0 ? levels.W : levels.Z) : (step.X > 0 ? levels.Y : levels.X);
    return {float(cell.X) + (float(step.X) + 1) / 2, float(level) * TerrainModel::LevelHeight,
            float(cell.Y) + (float(step.Y) + 1) / 2};
}

namespace {

BSpline3 WorkOutCurve(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell, Direction entry,
                      Direction exit, bool onBridge, bool inTunnel) {
    const auto edgeOf = [&](Vector2I of, Direction side) {
        return GetSurfacePoint(terrain, rails, of, side, onBridge, inTunnel);
    };
    const Vec3 begin = edgeOf(cell, entry);
    const Vec3 end = edgeOf(cell, exit);
    // Both outer points lie one cell further on in the same direction, as if the neighbours held
    // straight track, whatever is really there. For an entry step of (-1, 0) into cell (3, 7),
    // beforeBegin has x 2 and begin x 3, which puts controlA at x 3.3.
    const Vec3 beforeBegin = edgeOf(cell + entry.Delta(), entry);
    const Vec3 afterEnd = edgeOf(cell + exit.Delta(), exit);

    Vec3 controlA = begin + (begin - beforeBegin) * ControlPointReach;
    Vec3 controlB = end + (end - afterEnd) * ControlPointReach;

    // The track levels off at the bottom of a dip and at the top of a hump.
    const bool climbs = begin.y < end.y;
    const bool flat = begin.y == end.y;
    // Carrying the neighbour's slope on would overshoot here: with heights of 2 before, 1 at the
    // beginning and 2 at the end, controlA would sit at 0.7, below the bottom of the dip. On a
    // flat cell both control points keep the cell's own height.
    if (flat || (climbs ? beforeBegin.y > begin.y : beforeBegin.y < begin.y))
        controlA.y = begin.y;
    if (flat || (climbs ? afterEnd.y < end.y : afterEnd.y > begin.y))
        controlB.y = end.y;
    return {begin, controlA, controlB, end};
}

// The track list and the switch states are left out because WorkOutCurve reads neither, so laying
// rails or throwing a switch keeps the cached curves. Anything new that the curve comes to depend
// on has to be added here.
GameCaches::RailCurveSource SourceOf(const TerrainModel& terrain, const RailsModel& rails) {
    return {{terrain.Levels.Version(), rails.Bridges.Version(), rails.Tunnels.Version(),
             rails.BridgeSurfaceLevels.Version(), rails.TunnelSurfaceLevels.Version()},
            terrain.Width.V(),
            terrain.Height.V()};
}

// A cell beyond these is worked out each time: it lies far off any terrain.
constexpr int FarthestCachedCell = 0x7FFF;

// Everything that the curve is made from but the lists: a direction's mask has nine bits.
std::optional<std::uint64_t> RailCurveKey(Vector2I cell, Direction entry, Direction exit, bool onBridge,
                                          bool inTunnel) {
    // Each coordinate gets 16 bits in the key. Within this range different values stay different,
    // -1 becoming 0xFFFF, whereas 32768 and -32768 would both become 0x8000.
    if (std::abs(cell.X) > FarthestCachedCell || std::abs(cell.Y) > FarthestCachedCell)
        return std::nullopt;
    // Cell x takes bits 0 to 15, y 16 to 31, entry 32 to 40, exit 41 to 49, and the flags bits 50
    // and 51. Were fields to overlap, two curves could share a key.
    return std::uint64_t(std::uint16_t(cell.X)) | std::uint64_t(std::uint16_t(cell.Y)) << 16 |
           std::uint64_t(entry.Mask()) << 32 | std::uint64_t(exit.Mask()) << 41 | std::uint64_t(onBridge) << 50 |
           std::uint64_t(inTunnel) << 51;
}

}

std::optional<std::uint64_t> GetRailCurveKey(Vector2I cell, Direction inDirection, DirectionMask mask, bool onBridge,
                                             bool inTunnel) {
    // The ends have to be ordered exactly as GetSingleRailsCurve orders them, or the key would
    // stand for the same rail ridden the other way.
    Direction entry = mask.FirstDirection();
    Direction exit = mask.Without(entry).FirstDirection();
    if (inDirection == exit)
        std::swap(entry, exit);
    return RailCurveKey(cell, entry, exit, onBridge, inTunnel);
}

// Trains ask for the curves under all their vehicles several times a pass, and those change only with the ground,
// the bridges and the tunnels: so each is worked out, and measured, once.
BSpline3 GetSingleRailsCurve(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell, Direction inDirection,
                             DirectionMask mask, bool onBridge, bool inTunnel) {
    Direction entry = mask.FirstDirection();
    Direction exit = mask.Without(entry).FirstDirection();
    // An inDirection that is neither end of the rail leaves the order as FirstDirection gives it.
    if (inDirection == exit)
        std::swap(entry, exit);

    const std::optional<std::uint64_t> key = RailCurveKey(cell, entry, exit, onBridge, inTunnel);
    if (!key)
        return WorkOutCurve(terrain, rails, cell, entry, exit, onBridge, inTunnel);
    // Called for its effect, not its result: it empties the cache if the ground or a deck has
    // changed. After TryEmplace it would be too late, as an outdated curve could already have been
    // found.
    RailCurvesGeneration(terrain, rails);
    const auto [curve, isNew] = GameCaches::RailCurves.TryEmplace(*key);
    if (isNew) {
        curve = WorkOutCurve(terrain, rails, cell, entry, exit, onBridge, inTunnel);
        // The length is measured on the stored curve, before the copy is returned, so that later
        // requests need not measure it again.
        curve.Length();
    }
    return curve;
}

std::uint64_t RailCurvesGeneration(const TerrainModel& terrain, const RailsModel& rails) {
    // Only one source is remembered, so asking by turns for two models whose versions differ
    // empties the cache at each change between them.
    if (const GameCaches::RailCurveSource source = SourceOf(terrain, rails); source != GameCaches::RailCurvesFrom) {
        GameCaches::ForgetRailCurves();
        GameCaches::RailCurvesFrom = source;
    }
    return GameCaches::RailCurvesForgotten;
}

// The rail is the one recorded in the vehicle, not the one the cell's switch selects now, so a
// switch thrown under a vehicle leaves its curve alone.
BSpline3 GetSingleRailsCurve(const TerrainModel& terrain, const RailsModel& rails, const VagonModel& vehicle) {
    return GetSingleRailsCurve(terrain, rails, vehicle.Cell.V(), vehicle.InDirection.V(), vehicle.RailsMask.V(),
                               vehicle.OnBridge.V(), vehicle.InTunnel.V());
}

bool ShouldReplaceRails(const TerrainModel& terrain, const RailsModel& rails, Vector2I cell, DirectionMask oldRails,
                        DirectionMask newRails) {
    const DirectionMask common = oldRails & newRails;
    if (common.IsEmpty())
        return false;

    // For old N-S and new N-SE the shared end is N and the other end S. The old rail then stays if
    // the southern neighbour has track with an end at N, and gives way if it has none.
    const Direction sharedEnd = common.FirstDirection();
    const Direction otherEnd = oldRails.Without(sharedEnd).FirstDirection();
    const DirectionMask undeletable = GetUndeletable(terrain, rails, cell);
    // A locked other end protects the old rail only while the shared end is not locked as well.
    if (!undeletable.Contains(sharedEnd) && undeletable.Contains(otherEnd))
        return false;

    const Vector2I neighbour = cell + otherEnd.Delta();
    DirectionMask beyond = GetRails(terrain, rails, neighbour);
    // Decks are kept in lists of their own, so a rail that leads onto a bridge or into a tunnel
    // would otherwise seem to lead nowhere.
    if (beyond.IsEmpty())
        beyond = GetBridgeMask(terrain, rails, neighbour);
    if (beyond.IsEmpty())
        beyond = GetTunnelMask(terrain, rails, neighbour);
    return !beyond.Contains(otherEnd.Negative());
}

}

}
