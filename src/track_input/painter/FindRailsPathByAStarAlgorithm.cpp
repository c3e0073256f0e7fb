/*
 * Runs an A* search over per-cell records that are reused from one search to the next. Execute
 * repeatedly takes the open cell with the lowest rank, closes it and offers its neighbours, which
 * IsReachable filters before Open records them. The result is a node inside _map whose parent
 * links lead back to the start. ShowPath follows those links and also reads the target of the
 * latest Execute, so it has to be called before another search begins.
 */
#include "track_input/painter/FindRailsPathByAStarAlgorithm.h"

#include <algorithm>

#include "game_state/GameCaches.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/TerrainModelUtils.h"

namespace Branwick::inline Client {
namespace {

using Search = FindRailsPathByAStarAlgorithm;

constexpr std::size_t SideNeighbours = 4;

int ManHattan(Vector2I a, Vector2I b) {
    return std::abs(a.X - b.X) + std::abs(a.Y - b.Y);
}

/// Two unit steps are at most 45 degrees apart exactly when they point the same way at all.
bool DirectionIsRight(Vector2I cell, Vector2I prevCell, Vector2I prevPrevCell) {
    // After a step (1,0), a step (1,1) gives a product of 1 and passes, while (0,1) gives 0 and
    // fails. The Clamped test turns down anything longer than one cell, which matters when
    // ShowPath appends the target.
    const Vector2I first = prevCell - prevPrevCell;
    const Vector2I second = cell - prevCell;
    return second == second.Clamped() && first.X * second.X + first.Y * second.Y > 0;
}

bool TakesTrack(const TerrainModel& terrain, Vector2I cell, const Vector4I& levels) {
    const auto [sw, se, nw, ne] = levels;
    const bool onBorder =
        cell.X == 0 || cell.Y == 0 || cell.X == terrain.Width.V() - 1 || cell.Y == terrain.Height.V() - 1;
    const bool slopesOneWay = (sw == se && nw == ne) || (sw == nw && se == ne);
    // On a one-way slope sw and ne lie on opposite edges, so their difference is the whole climb:
    // 1, 1, 2, 2 passes and 1, 1, 3, 3 does not.
    return !onBorder && slopesOneWay && std::abs(sw - ne) <= 1 &&
           !GameCaches::IsNotBuildable(TerrainModelUtils::GetCellIndex(terrain, cell));
}

}

Search& Search::Instance() {
    static Search instance;
    return instance;
}

const Search::ANode* Search::Execute(const BWModel& model, std::span<const Vector2I> canStartCells, Vector2I src,
                                     Vector2I dist, Vector2I target, int reachableValue, bool allowDiagonal,
                                     bool strict) {
    _terrain = &model.TerrainModel;
    _canStartCells = canStartCells;
    _dist = dist;
    _target = target;
    _reachableValue = reachableValue;
    _strict = strict;
    // A new number makes all records in _map stale at once, without clearing them. It is raised
    // before use, so new records with stamp 0 count as stale too.
    ++_search;
    _map.resize(static_cast<std::size_t>(_terrain->Width.V()) * _terrain->Height.V());
    _slots.clear();
    _freeSlots.clear();
    _ranks = {};

    // The start is opened without asking whether it takes track, so a search can leave from a
    // blocked cell.
    if (TerrainModelUtils::IsCellValid(*_terrain, src))
        Open(GetMap(src), src, nullptr);
    while (Cell* best = FindMinFn()) {
        if (best->Node.point == dist)
            return &best->Node;
        // Closing comes before the neighbours are opened, so the first new one inherits this
        // cell's slot. Slots break ties, so another order could change the chain.
        Close(*best);
        for (const Vector2I step : std::span(Neighbours).first(allowDiagonal ? Neighbours.size() : SideNeighbours))
            AddToOpenList(best->Node.point + step, *best);
    }
    return nullptr;
}

std::vector<Vector2I> Search::ShowPath(const ANode* node) const {
    std::vector<Vector2I> cells;
    for (; node; node = node->parent)
        cells.push_back(node->point);
    std::ranges::reverse(cells);

    if (cells.empty() || std::ranges::count(cells, _target) > 0)
        return cells;
    // A chain of one cell has no direction yet and accepts the target without this test.
    if (cells.size() >= 2 && !DirectionIsRight(_target, cells.back(), cells[cells.size() - 2]))
        return {};
    cells.push_back(_target);
    return cells;
}

Search::Cell& Search::GetMap(Vector2I point) {
    Cell& cell = _map[TerrainModelUtils::GetCellIndex(*_terrain, point)];
    // Refilling the record also resets Slot to Unseen and empties the node. The point must lie on
    // the grid, since the index is used unchecked.
    if (cell.Stamp != _search) {
        const Vector4I levels = TerrainModelUtils::GetSurfaceLevels(*_terrain, point);
        cell = {
            .Stamp = _search,
            .MapValue = TakesTrack(*_terrain, point, levels) ? FreeCell : BlockedCell,
            .IsFlat = TerrainModelUtils::LowestCorner(levels) == TerrainModelUtils::HighestCorner(levels),
            .Level = levels.X,
        };
    }
    return cell;
}

void Search::Open(Cell& cell, Vector2I point, const ANode* parent) {
    // Every step costs 1, but a diagonal one can lower the estimate by 2, so diagonals towards the
    // goal reduce fn. An equal fn does not replace an earlier way into the cell.
    const int gn = parent ? parent->gn + 1 : 0;
    const int hn = ManHattan(point, _dist);
    if (cell.Slot == Unseen) {
        if (_freeSlots.empty()) {
            _freeSlots.push_back(static_cast<int>(_slots.size()));
            _slots.emplace_back();
        }
        cell.Slot = _freeSlots.back();
        _freeSlots.pop_back();
        _slots[cell.Slot] = &cell;
    } else if (gn + hn >= cell.Node.fn) {
        return;
    }
    cell.Node = {point, parent, gn, hn, gn + hn};
    // An improved node keeps its slot and gets a second rank; the old one stays queued until
    // FindMinFn discards it.
    _ranks.emplace(cell.Node.fn, cell.Slot);
}

Search::Cell* Search::FindMinFn() {
    while (!_ranks.empty()) {
        const auto [fn, slot] = _ranks.top();
        _ranks.pop();
        // If a node went from fn 9 to 7, its old rank 9 later meets an empty slot or another node.
        // Should that node also have fn 9, the rank is just as valid for it.
        if (_slots[slot] && _slots[slot]->Node.fn == fn)
            return _slots[slot];
    }
    return nullptr;
}

void Search::Close(Cell& cell) {
    _slots[cell.Slot] = nullptr;
    _freeSlots.push_back(std::exchange(cell.Slot, Closed));
}

void Search::AddToOpenList(Vector2I point, const Cell& parent) {
    // IsReachable goes first because it checks that the point is on the grid, which GetMap relies
    // on.
    if (IsReachable(point, parent) && GetMap(point).Slot != Closed)
        Open(GetMap(point), point, &parent.Node);
}

bool Search::IsReachable(Vector2I point, const Cell& parent) {
    const ANode& from = parent.Node;
    // Only the start has no parent, so there the permitted first cells stand in for the limit on
    // turning.
    const bool mayTurnThere = from.parent ? DirectionIsRight(point, from.point, from.parent->point)
                                          : std::ranges::count(_canStartCells, point) > 0;
    if (!mayTurnThere || !IsFree(point))
        return false;
    if (point.X == from.point.X || point.Y == from.point.Y)
        return true;

    const Cell& cell = GetMap(point);
    // Level holds just the south-west corner, so comparing it means something only once both cells
    // are known to be flat.
    if (!cell.IsFlat || !parent.IsFlat || cell.Level != parent.Level)
        return false;
    // The four sides of the entered cell include the two that the diagonal squeezes between. A
    // side beyond the grid counts as not free.
    return !_strict || std::ranges::all_of(std::span(Neighbours).first(SideNeighbours),
                                           [&](Vector2I side) { return IsFree(point + side); });
}

bool Search::IsFree(Vector2I point) {
    return TerrainModelUtils::IsCellValid(*_terrain, point) && GetMap(point).MapValue == _reachableValue;
}

}
