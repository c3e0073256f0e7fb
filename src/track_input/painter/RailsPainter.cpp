#include "track_input/painter/RailsPainter.h"

#include <algorithm>
#include <optional>
#include <span>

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
    return straight;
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
        if (CanBuild(model, x, y, dir, _canStartBuildEverywhere))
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
    if (beforeLength >= 2 && reached)
        DoMoveToAuto(model, startCell, target);
    else if (beforeLength <= 1 && (!reached || EntersFixedTrackFromTheSide(model, _path)) &&
             !RetraceFromTarget(model, startCell, target))
        RouteTo(model, startCell, target);
}

void RailsPainter::StopShortOfFalseJoins(const BWModel& model) {
    while (IsPainging()) {
        if (EntersFixedTrackFromTheSide(model, _path)) {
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
