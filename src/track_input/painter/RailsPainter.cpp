#include "track_input/painter/RailsPainter.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <span>
#include <tuple>

#include "game_state/GameCaches.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "track_input/painter/FindRailsPathByAStarAlgorithm.h"
#include "track_input/painter/RailsRuntimeUtils.h"

namespace Branwick::inline Client {
namespace {

using Cells = RailsPainter::Cells;

const ResetOnShutdown reset{RailsPainter::ForgetStrokes};

int StepsBetween(Vector2I a, Vector2I b) {
    return std::max(std::abs(a.X - b.X), std::abs(a.Y - b.Y));
}

int GetDistance(Vector2I a, Vector2I b) {
    const Vector2I offset = a - b;
    return offset.X * offset.X + offset.Y * offset.Y;
}

bool Contains(const Cells& cells, Vector2I cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

DirectionMask TrackOf(const BWModel& model, Vector2I cell) {
    return RailsModelUtils::GetRails(model.TerrainModel, model.RailsModel, cell);
}

/// Whether the cell holds track: with isBuildingsRail, track that belongs to a station or another building.
bool IsRail(const BWModel& model, Vector2I cell, bool isBuildingsRail) {
    return !(isBuildingsRail ? RailsModelUtils::GetUndeletable(model.TerrainModel, model.RailsModel, cell)
                             : TrackOf(model, cell))
                .IsEmpty();
}

Cells RailCellList(const BWModel& model, Vector2I cell) {
    Cells found;
    for (const Vector2I step : FindRailsPathByAStarAlgorithm::Neighbours)
        if (IsRail(model, cell + step, true))
            found.push_back(cell + step);
    return found;
}

/// Whether the stroke's last rail meets the end of track that lies in the target already, or leads straight to it.
bool RunsInto(const BWModel& model, const Cells& path, Vector2I target) {
    if (path.size() < 2)
        return false;
    const Vector2I step = path.back() - path[path.size() - 2];
    const Direction heading = Direction::FromDelta(step);
    Vector2I cell = path.back() + step;
    while (cell != target && TrackOf(model, cell) == RailsUtils::Straight(heading))
        cell += step;
    return cell == target && TrackOf(model, target).Contains(heading.Negative());
}

bool IsBuildable(const BWModel& model, Vector2I cell) {
    return !GameCaches::IsNotBuildable(TerrainModelUtils::GetCellIndex(model.TerrainModel, cell));
}

/// Ground that rises by one level across the cell, which track takes only along its straight.
bool IsSlope(const BWModel& model, Vector2I cell) {
    const Vector4I levels = TerrainModelUtils::GetSurfaceLevels(model.TerrainModel, cell);
    return TerrainModelUtils::HighestCorner(levels) - TerrainModelUtils::LowestCorner(levels) == 1;
}

/// A slope that rises along one axis, which track climbs straight on.
bool IsRamp(const BWModel& model, Vector2I cell) {
    const auto [sw, se, nw, ne] = TerrainModelUtils::GetSurfaceLevels(model.TerrainModel, cell);
    return IsSlope(model, cell) && ((sw == se && nw == ne) || (sw == nw && se == ne));
}

bool RampLiesBetween(const BWModel& model, Vector2I a, Vector2I b) {
    constexpr int Farthest = 3;
    if (StepsBetween(a, b) > Farthest)
        return false;
    for (int y = std::min(a.Y, b.Y); y <= std::max(a.Y, b.Y); ++y)
        for (int x = std::min(a.X, b.X); x <= std::max(a.X, b.X); ++x)
            if (IsRamp(model, {x, y}))
                return true;
    return false;
}

/// Whether a rail leaving the cell that way could go on into the next one.
bool LeadsOn(const BWModel& model, Vector2I cell, Direction dir) {
    const Vector2I next = cell + dir.Delta();
    return IsBuildable(model, next) &&
           RailsPainter::CanBuildOnSurface(model, next.X, next.Y, RailsUtils::Straight(dir));
}

/// The cell, and where it is a ramp the cells beside it that climb the same way: a hand that drags up a wide ramp
/// means the ramp, not one lane of it.
Cells LanesOf(const BWModel& model, Vector2I cell) {
    Cells lanes{cell};
    if (!IsRamp(model, cell))
        return lanes;
    const auto [sw, se, nw, ne] = TerrainModelUtils::GetSurfaceLevels(model.TerrainModel, cell);
    const bool climbsNorthSouth = sw == se && nw == ne;
    for (const Direction& side :
         climbsNorthSouth ? std::array{Direction::E, Direction::W} : std::array{Direction::N, Direction::S})
        if (const Vector2I beside = cell + side.Delta();
            TerrainModelUtils::GetSurfaceLevels(model.TerrainModel, beside) ==
                TerrainModelUtils::GetSurfaceLevels(model.TerrainModel, cell) &&
            IsRamp(model, beside))
            lanes.push_back(beside);
    return lanes;
}

/// Whether the next cell that way is a bare ramp that a rail could climb straight on.
bool LeadsUpARamp(const BWModel& model, Vector2I cell, Direction dir) {
    const Vector2I next = cell + dir.Delta();
    return IsRamp(model, next) && TrackOf(model, next).IsEmpty() && LeadsOn(model, cell, dir);
}

/// Where a rail with one end at `side` has its other: at an end of the track already there, or else straight on.
Direction OtherEnd(Direction side, DirectionMask track) {
    for (const Direction& end : Direction::All)
        if (track.Contains(end) && RailsUtils::IsValidRail(side | end))
            return end;
    return side.Negative();
}

/// Whether track beyond that side of the cell has an end there, which a rail to that side would meet.
bool FacesAnEnd(const BWModel& model, Vector2I cell, Direction side) {
    return TrackOf(model, cell + side.Delta()).Contains(side.Negative());
}

/// Nothing at all lies beyond that side of the cell: no track, no bridge and no tunnel.
bool OpensOntoNothing(const BWModel& model, Vector2I cell, Direction side) {
    const Vector2I next = cell + side.Delta();
    return TrackOf(model, next).IsEmpty() &&
           RailsModelUtils::GetBridgeMask(model.TerrainModel, model.RailsModel, next).IsEmpty() &&
           RailsModelUtils::GetTunnelMask(model.TerrainModel, model.RailsModel, next).IsEmpty();
}

/// Whether a first step that way from the end of a line would branch off at the end's open side: the new rail would
/// meet the line only where it stops, in a junction that joins nothing and sends a train from the line off the end.
bool BranchesAtAnOpenEnd(const BWModel& model, Vector2I cell, Direction dir) {
    const DirectionMask track = TrackOf(model, cell);
    if (!RailsUtils::IsValidRail(track) || track.Contains(dir))
        return false;
    for (const Direction& from : Direction::All)
        if (track.Contains(from) && RailsUtils::IsValidRail(from | dir))
            return OpensOntoNothing(model, cell, from) && !OpensOntoNothing(model, cell, OtherEnd(from, track));
    return false;
}

/// The fewest steps from the stroke's end over bare ground into the target, each turning by 45 degrees at most and
/// laying only rails that the ground takes, the first into one of the starts. Keeps off the stroke; empty when the
/// target lies further than mostSteps away.
Cells ShortWay(const BWModel& model, const Cells& path, const Cells& starts, Vector2I target, std::size_t mostSteps) {
    struct Reached {
        Vector2I Cell;
        Direction Heading;
        int Parent;
    };
    const Vector2I from = path.back();
    std::vector<Reached> reached;
    std::set<std::tuple<int, int, int>> known;
    const auto isKnown = [&](Vector2I cell, Direction heading) {
        return !known.emplace(cell.X, cell.Y, heading.Mask()).second;
    };
    // From the first cell of a stroke, only a way that goes on from the line already there is any use to a train.
    const DirectionMask line = path.size() == 1 ? TrackOf(model, from) : DirectionMask();
    const auto goesOn = [&](Direction step) {
        bool joined = false;
        for (const Direction& end : Direction::All)
            if (line.Contains(end) && FacesAnEnd(model, from, end)) {
                joined = true;
                if (RailsUtils::IsValidRail(end | step))
                    return true;
            }
        return !joined;
    };
    for (const Vector2I start : starts)
        if (!Contains(path, start) && (start == target || TrackOf(model, start).IsEmpty()) &&
            goesOn(Direction::FromDelta(start - from)))
            reached.push_back({start, Direction::FromDelta(start - from), -1});

    for (std::size_t first = 0, steps = 1; first < reached.size() && steps <= mostSteps; ++steps) {
        const std::size_t last = reached.size();
        for (std::size_t at = first; at < last; ++at) {
            if (reached[at].Cell == target) {
                Cells way;
                for (int node = static_cast<int>(at); node >= 0; node = reached[node].Parent)
                    way.insert(way.begin(), reached[node].Cell);
                way.insert(way.begin(), from);
                return way;
            }
            const auto [cell, heading, parent] = reached[at];
            for (const Direction& turn : {heading, heading.NextCCW(), heading.NextCW()}) {
                const Vector2I next = cell + turn.Delta();
                if (Contains(path, next) || isKnown(next, turn) ||
                    (next != target && !TrackOf(model, next).IsEmpty()) || !LeadsOn(model, cell, turn) ||
                    !RailsPainter::CanBuildOnSurface(model, cell.X, cell.Y, heading.Negative() | turn))
                    continue;
                reached.push_back({next, turn, static_cast<int>(at)});
            }
        }
        first = last;
    }
    return {};
}

/// Where the last rail of a stroke that came in through `side` leads: to an end of the cell's own track, else straight
/// on, unless only a turn of 45 degrees meets the end of track beside it. A stroke let go of just before an end then
/// joins it, where straight on it would stop beside the end, unjoined.
Direction OnwardAtTheEnd(const BWModel& model, Vector2I cell, Direction side, DirectionMask track) {
    const Direction straight = side.Negative();
    if (const Direction end = OtherEnd(side, track); end != straight || FacesAnEnd(model, cell, straight))
        return end;
    for (const Direction& turn : {straight.NextCCW(), straight.NextCW()})
        if (FacesAnEnd(model, cell, turn) && RailsPainter::CanBuildOnSurface(model, cell.X, cell.Y, side | turn))
            return turn;
    // A stroke let go of at the foot of a ramp that it reached at an angle points up the ramp, where straight on it
    // would end facing ground that no rail can enter, and no stroke from that end could climb the ramp.
    if (!LeadsOn(model, cell, straight))
        for (const Direction& turn : {straight.NextCCW(), straight.NextCW()})
            if (LeadsUpARamp(model, cell, turn) && RailsPainter::CanBuildOnSurface(model, cell.X, cell.Y, side | turn))
                return turn;
    return straight;
}

/// Whether a stroke that ended on the cell would be stuck on a slope: no step leads on from it, it joins nothing there,
/// and no bridge or tunnel can start on it. A stroke led diagonally up the corner of a ramp ends so, and a stroke from
/// that end could go nowhere.
bool IsStuckOnSlope(const BWModel& model, const Cells& path, const Cells& onward) {
    const Vector2I end = path.back();
    const int index = TerrainModelUtils::GetCellIndex(model.TerrainModel, end);
    const Direction heading = Direction::FromDelta(end - path[path.size() - 2]);
    return onward.empty() && IsSlope(model, end) && TrackOf(model, end).IsEmpty() && !FacesAnEnd(model, end, heading) &&
           !GameCaches::BridgeStartCellIndices.contains(index) && !GameCaches::TunnelStartCellIndices.contains(index);
}

/// Whether the stroke's last step goes into a building's fixed track where no rail in that cell could meet an end of
/// it: the stroke can only cross it there, and a crossing at the end of a stroke hides that nothing is joined.
bool EntersFixedTrackFromTheSide(const BWModel& model, const Cells& path) {
    if (path.size() < 2 || !IsRail(model, path.back(), true))
        return false;
    const Direction entry = Direction::FromDelta(path[path.size() - 2] - path.back());
    const DirectionMask track = TrackOf(model, path.back());
    return !track.Contains(entry) && !track.Contains(OtherEnd(entry, track));
}

/// Whether a rail that ends on that side of the cell touches track, a bridge or a tunnel beyond that has no end there,
/// and so would look joined without being so.
bool TouchesWithoutJoining(const BWModel& model, Vector2I cell, Direction side) {
    const Vector2I beyond = cell + side.Delta();
    const DirectionMask there = RailsRuntimeUtils::GetMergedRails(beyond, model.RailsModel, model.TerrainModel) |
                                RailsModelUtils::GetBridgeMask(model.TerrainModel, model.RailsModel, beyond) |
                                RailsModelUtils::GetTunnelMask(model.TerrainModel, model.RailsModel, beyond);
    return !there.IsEmpty() && !there.Contains(side.Negative());
}

}

RailsPainter& RailsPainter::GetPainter(bool canStartBuildEverywhere) {
    static RailsPainter painter(false);
    static RailsPainter editorPainter(true);
    return canStartBuildEverywhere ? editorPainter : painter;
}

void RailsPainter::ForgetStrokes() {
    for (const bool everywhere : {false, true})
        GetPainter(everywhere) = RailsPainter(everywhere);
}

void RailsPainter::Start(const BWModel& model, int x, int y) {
    Log::Debug("BWDBG: RailsPainter Start ({},{})", x, y);
    Finish(model);
    for (const Direction& dir : Direction::All)
        if (CanBuild(model, x, y, dir, _canStartBuildEverywhere) &&
            (_canStartBuildEverywhere || !BranchesAtAnOpenEnd(model, {x, y}, dir)))
            _availableCells.push_back(Vector2I(x, y) + dir.Delta());
    if (!_availableCells.empty())
        AddCellToPath(model, {x, y});
}

void RailsPainter::MoveTo(const BWModel& model, int x, int y, int beforeLength) {
    Log::Debug("BWDBG: RailsPainter Target ({},{})", x, y);
    const Vector2I target(x, y);
    if (_path.empty())
        return;
    if (const auto onPath = std::ranges::find(_path, target); onPath != _path.end())
        return CutBackTo(model, onPath - _path.begin());

    const Vector2I startCell = _path.back();
    bool reached = DoMoveTo(model, target);
    if (RunsInto(model, _path, target))
        return;
    if (beforeLength >= 2 && _path.back() != target && CutTheCorner(model, target)) {
        reached = true;
        if (RunsInto(model, _path, target))
            return;
    }
    if (beforeLength >= 2 && _path.back() != target && ClimbOntoRamp(model, target))
        reached = true;
    if (beforeLength >= 2 && reached)
        DoMoveToAuto(model, startCell, target);
    else if (beforeLength <= 1 && !reached && ClimbOntoRamp(model, target))
        return;
    else if (beforeLength <= 1 && (!reached || EntersFixedTrackFromTheSide(model, _path)) &&
             !RetraceFromTarget(model, startCell, target))
        RouteTo(model, startCell, target);
}

void RailsPainter::StopShortOfFalseJoins(const BWModel& model) {
    while (IsPainging()) {
        if (EntersFixedTrackFromTheSide(model, _path) || IsStuckOnSlope(model, _path, _availableCells)) {
            CutBackTo(model, _path.size() - 2);
            continue;
        }
        const Vector2I end = _path.back();
        const Direction onward =
            Game::Runtime().RailsRuntime.BuildingDirection.at(TerrainModelUtils::GetCellIndex(model.TerrainModel, end));
        if (TrackOf(model, end).Contains(onward) || Contains(_path, end + onward.Delta()) ||
            !TouchesWithoutJoining(model, end, onward))
            return;
        CutBackTo(model, _path.size() - 2);
    }
}

void RailsPainter::Finish(const BWModel& model) {
    ClearPath(model);
    _availableCells.clear();
}

void RailsPainter::ClearPath(const BWModel& model) {
    HideBuildingRails(model);
    _path.clear();
    PainterCancelHandler.Raise();
}

bool RailsPainter::MoveToOneCell(const BWModel& model, Vector2I target) {
    if (_path.empty() || !Contains(_availableCells, target))
        return false;
    const Direction dir = Direction::FromDelta(target - _path.back());
    _availableCells.clear();

    // The steps onward are judged by the shape the cell has once the stroke has entered it.
    Game::Runtime().RailsRuntime.BuildingRails.at(TerrainModelUtils::GetCellIndex(model.TerrainModel, target)) =
        RailsRuntimeUtils::GetMergedRails(target, model.RailsModel, model.TerrainModel) | dir.Negative();
    for (const Direction& onward : {dir, dir.NextCCW(), dir.NextCW()})
        if (CanBuild(model, target.X, target.Y, onward, false))
            _availableCells.push_back(target + onward.Delta());

    AddCellToPath(model, target);
    return true;
}

/// Walks along the preferred cells, or without any as near to the target as single steps get. Ending beside the target
/// counts as reaching it.
bool RailsPainter::DoMoveTo(const BWModel& model, Vector2I target, const Cells& preferred) {
    if (MoveToOneCell(model, target))
        return true;
    if (_path.empty())
        return false;

    // A list that loops could be followed for ever.
    for (std::size_t steps = 0; preferred.empty() || steps < preferred.size(); ++steps) {
        // A cell beside diagonal track is nearer to it than the one in line, but going there would undo the join.
        if (!Contains(_availableCells, target) && RunsInto(model, _path, target))
            return true;
        if (!MoveToOneCell(model, BestStep(target, preferred)))
            break;
    }
    return GetDistance(_path.back(), target) < 2;
}

Vector2I RailsPainter::BestStep(Vector2I target, const Cells& preferred) const {
    Vector2I best = _path.back();
    for (const Vector2I cell : _availableCells)
        if (preferred.empty() ? GetDistance(cell, target) < GetDistance(best, target) : Contains(preferred, cell))
            best = cell;
    return best;
}

void RailsPainter::CutBackTo(const BWModel& model, std::size_t position) {
    const Vector2I cell = _path[position];
    if (position == 0)
        return Start(model, cell);

    HideBuildingRails(model);
    _path.resize(position);
    _availableCells = {cell};
    MoveToOneCell(model, cell);
}

/// A pointer that turns square inside a cell has led the stroke into that cell still going straight, and no rail turns
/// so sharply: the stroke ends beside where the pointer went on. Gives up its last cells, one more at a time, while a
/// walk from there lands on the target. A landing that meets an end of the target's track beats one that would make a
/// junction of it; with neither, the stroke is drawn again as it was.
bool RailsPainter::CutTheCorner(const BWModel& model, Vector2I target) {
    constexpr std::size_t MostGivenUp = 3;
    const auto joinsAnEnd = [&] {
        const DirectionMask track = TrackOf(model, target);
        return track.IsEmpty() || track.Contains(Direction::FromDelta(_path[_path.size() - 2] - target));
    };
    const Cells old = _path;
    std::optional<std::size_t> landing;
    for (std::size_t givenUp = 1; givenUp <= MostGivenUp && givenUp < old.size(); ++givenUp) {
        CutBackTo(model, old.size() - 1 - givenUp);
        if (DoMoveTo(model, target) && _path.back() == target && _path.size() >= 2) {
            if (joinsAnEnd())
                return true;
            landing = landing.value_or(givenUp);
        }
        Retrace(model, old);
    }
    if (!landing)
        return false;
    CutBackTo(model, old.size() - 1 - *landing);
    DoMoveTo(model, target);
    return true;
}

/// A ramp is climbed only straight along its slope, so a stroke that reaches its foot at an angle cannot turn onto it
/// there. Gives up the stroke's last cells, one more at a time, and routes on from there into the target while the way
/// round stays short and keeps off the stroke; with no such way, the stroke is drawn again as it was.
bool RailsPainter::ClimbOntoRamp(const BWModel& model, Vector2I target) {
    constexpr std::size_t MostGivenUp = 4;
    constexpr std::size_t Detour = 5;
    if (!RampLiesBetween(model, _path.back(), target))
        return false;
    const Cells old = _path;
    for (std::size_t givenUp = 0; givenUp <= MostGivenUp && givenUp < old.size(); ++givenUp) {
        if (givenUp > 0)
            CutBackTo(model, old.size() - 1 - givenUp);
        for (const Vector2I lane : LanesOf(model, target)) {
            const std::size_t mostSteps = givenUp + static_cast<std::size_t>(StepsBetween(_path.back(), lane)) + Detour;
            const Cells way = ShortWay(model, _path, _availableCells, lane, mostSteps);
            if (!way.empty() && DoMoveTo(model, lane, way) && _path.back() == lane)
                return true;
            Retrace(model, old);
            if (givenUp > 0)
                CutBackTo(model, old.size() - 1 - givenUp);
        }
        Retrace(model, old);
    }
    return false;
}

/// Draws the stroke again through exactly these cells, which it held before.
void RailsPainter::Retrace(const BWModel& model, const Cells& cells) {
    Start(model, cells.front());
    for (const Vector2I cell : std::span(cells).subspan(1))
        MoveToOneCell(model, cell);
}

/// Track under the pointer can only be joined from some sides: walks out of it, and then the same way back in.
bool RailsPainter::RetraceFromTarget(const BWModel& model, Vector2I startCell, Vector2I target) {
    if (TrackOf(model, target).IsEmpty())
        return false;
    Start(model, target);
    if (!DoMoveTo(model, startCell))
        return false;

    // Turned round, and each cell once: of two cells on it that a step could take, the walk back takes the one
    // nearer the target.
    Cells way;
    for (auto cell = _path.rbegin(); cell != _path.rend(); ++cell)
        if (!Contains(way, *cell))
            way.push_back(*cell);
    Start(model, startCell);
    return DoMoveTo(model, target, way);
}

void RailsPainter::RouteTo(const BWModel& model, Vector2I startCell, Vector2I target) {
    const Cells endCells = TrackOf(model, target).IsEmpty() ? Cells{target} : WaysInto(model, target);
    DoMoveTo(model, target, FindPath(model, endCells, startCell, target));
}

void RailsPainter::DoMoveToAuto(const BWModel& model, Vector2I startCell, Vector2I targetCell) {
    Cells candidates{targetCell};
    if (!IsRail(model, targetCell, true)) {
        candidates = RailCellList(model, targetCell);
        std::erase(candidates, startCell);
    }

    const Cells old = _path;
    for (const Vector2I candidate : candidates) {
        if (NewPathToTarget(model, candidate))
            return;
        Start(model, old.front());
        DoMoveTo(model, old.back(), old);
    }
}

/// Gives up cells at the stroke's end until a route leads from there into the target.
bool RailsPainter::NewPathToTarget(const BWModel& model, Vector2I target) {
    Cells way = _path;
    const Cells endCells = WaysInto(model, target);

    Cells route;
    while (!way.empty() && (route = FindPath(model, endCells, way.back(), target)).empty())
        way.erase(std::ranges::find(way, way.back()));
    if (way.empty())
        return false;

    way.insert(way.end(), route.begin(), route.end());
    Start(model, way.front());
    if (DoMoveTo(model, target, way))
        return true;
    Finish(model);
    return false;
}

/// The cells from which the target's track can be joined. Ends the stroke.
Cells RailsPainter::WaysInto(const BWModel& model, Vector2I target) {
    Start(model, target);
    Cells ways = _availableCells;
    Finish(model);
    return ways;
}

/// The shortest route through one of the end cells into the target. Leaves the stroke started at startCell.
Cells RailsPainter::FindPath(const BWModel& model, const Cells& endCells, Vector2I startCell, Vector2I target) {
    Start(model, startCell);
    // From the target itself the search leads out of it, not into it, and a walk along that would end beside the
    // track it seems to join: a stroke that has crossed into the target must back off further.
    if (startCell == target)
        return {};
    const auto routeThrough = [&](Vector2I end, bool strict) {
        auto& search = FindRailsPathByAStarAlgorithm::Instance();
        return search.ShowPath(
            search.Execute(model, _availableCells, startCell, end, target, search.FreeCell, true, strict));
    };

    Cells best;
    int bestDistance = 0;
    for (const Vector2I end : endCells) {
        const Cells loose = routeThrough(end, false);
        const Cells strict = routeThrough(end, true);
        const Cells& route = !strict.empty() && (loose.empty() || strict.size() <= loose.size()) ? strict : loose;
        if (route.empty() || (!best.empty() && route.size() > best.size()))
            continue;
        if (const int distance = GetDistance(route.back(), target); bestDistance == 0 || distance < bestDistance) {
            best = route;
            bestDistance = distance;
        }
    }
    return best;
}

void RailsPainter::AddCellToPath(const BWModel& model, Vector2I cell) {
    _path.push_back(cell);
    ShowBuildingRails(model);
}

void RailsPainter::ShowBuildingRails(const BWModel& model) const {
    if (!IsPainging())
        return;
    HideBuildingRails(model);

    RailsRuntime& runtime = Game::Runtime().RailsRuntime;
    Direction from = OtherEnd(Direction::FromDelta(_path[1] - _path[0]), TrackOf(model, _path[0]));
    for (std::size_t position = 0; position < _path.size(); ++position) {
        const Vector2I cell = _path[position];
        const int index = TerrainModelUtils::GetCellIndex(model.TerrainModel, cell);
        // Not empty where the stroke meets itself.
        const DirectionMask earlier = runtime.BuildingRails.at(index);
        const Direction to = position + 1 < _path.size()
                                 ? Direction::FromDelta(_path[position + 1] - cell)
                                 : OnwardAtTheEnd(model, cell, from, TrackOf(model, cell) | earlier);

        runtime.BuildingRails[index] = RailsUtils::IsValidPair(earlier | from | to) ? earlier | from | to : from | to;
        runtime.BuildingDirection[index] = to;
        runtime.BuildTime[index] = Clock::TimeSinceSceneLoad();
        from = to.Negative();
    }
}

void RailsPainter::HideBuildingRails(const BWModel& model) const {
    for (const Vector2I cell : _path)
        if (const int index = TerrainModelUtils::GetCellIndex(model.TerrainModel, cell); index >= 0)
            Game::Runtime().RailsRuntime.BuildingRails.at(index) = {};
}

}
