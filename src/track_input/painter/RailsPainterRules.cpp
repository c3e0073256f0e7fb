// Where the painter may step.
#include "game_state/GameCaches.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "track_input/painter/RailsPainter.h"
#include "track_input/painter/RailsRuntimeUtils.h"

namespace Branwick::inline Client {
namespace {

bool IsBuildable(const BWModel& model, Vector2I cell) {
    return !GameCaches::IsNotBuildable(TerrainModelUtils::GetCellIndex(model.TerrainModel, cell));
}

/// Track passes under a bridge only at right angles.
bool ClearsBridge(const BWModel& model, Vector2I cell, Direction dir) {
    const DirectionMask deck = RailsModelUtils::GetBridgeMask(model.TerrainModel, model.RailsModel, cell);
    return deck.IsEmpty() || RailsUtils::Straight(dir) == deck.NextCCW4();
}

DirectionMask MergedOr(const BWModel& model, Vector2I cell, Direction whenEmpty) {
    const DirectionMask merged = RailsRuntimeUtils::GetMergedRails(cell, model.RailsModel, model.TerrainModel);
    return merged.IsEmpty() ? DirectionMask(whenEmpty) : merged;
}

}

bool RailsPainter::CanBuildOnSurface(const BWModel& model, int x, int y, DirectionMask mask) {
    const Vector4I levels = TerrainModelUtils::GetSurfaceLevels(model.TerrainModel, Vector2I(x, y));
    const int rise = TerrainModelUtils::HighestCorner(levels) - TerrainModelUtils::LowestCorner(levels);
    if (rise != 1)
        return rise == 0;

    const auto [sw, se, nw, ne] = levels;
    // Each straight needs the corners level across its line. With sw = se = 0 and nw = ne = 1 the
    // ground climbs north: N_S passes, E_W fails because sw differs from nw, and both diagonals
    // fail too. Curves match none of the four masks, so a slope refuses them.
    return (mask == RailsUtils::Direction_N_S && sw == se && nw == ne) ||
           (mask == RailsUtils::Direction_E_W && sw == nw && se == ne) ||
           (mask == RailsUtils::Direction_SW_NE && se == nw) || (mask == RailsUtils::Direction_SE_NW && sw == ne);
}

bool RailsPainter::CanBuild(const BWModel& model, int x, int y, Direction dir, bool canStartEverywhere) {
    const Vector2I cell(x, y);
    const Vector2I next = cell + dir.Delta();
    if (!IsBuildable(model, cell) || !IsBuildable(model, next))
        return false;

    const DirectionMask here = MergedOr(model, cell, canStartEverywhere ? dir.Negative() : Direction::Invalid);
    const DirectionMask hereAfter = here | dir;
    if (!RailsUtils::IsValidTrack(hereAfter) || !CanBuildOnSurface(model, x, y, hereAfter))
        return false;

    // An empty next cell is read as holding dir, so adding the way back gives a straight, and the
    // validity and slope tests below work on a whole rail.
    const DirectionMask there = MergedOr(model, next, dir);
    const DirectionMask thereAfter = there | dir.Negative();
    const bool fitsThere = RailsUtils::IsValidTrack(thereAfter) || RailsUtils::IsValidPair(thereAfter | dir);
    if (!fitsThere || !CanBuildOnSurface(model, next.X, next.Y, thereAfter))
        return false;

    // Compares with the model's rails alone, without the preview: the next cell's built track
    // already has the side facing back, and this cell would be a plain straight.
    const bool alreadyJoined = thereAfter == RailsModelUtils::GetRails(model.TerrainModel, model.RailsModel, next) &&
                               hereAfter == RailsUtils::Straight(dir);
    const bool changesNothing = here == hereAfter && there == thereAfter;
    return !alreadyJoined && !changesNothing && ClearsBridge(model, next, dir) && ClearsBridge(model, cell, dir);
}

}
