/*
 * Copies the track layers and the productions' dispatch cells out of the model, then finds which
 * of those cells are connected to a running plant. The search is a breadth-first flood whose marks
 * are shared by all sources, and a production is energized when its dispatch cell was reached.
 * After the copy the computation reads nothing but the grid itself.
 */
#include "simulation/electricity/PowerGrid.h"

#include "game_state/model/BWModel.h"
#include "game_state/rules/ProductionModelUtils.h"

#include <queue>

namespace Branwick::inline Server {

namespace {

// Holds the marks of one computation over several calls of SpreadFrom, so a source in an area that
// is already live adds no work. It refers to the grid without copying it, so the grid must outlive
// it.
class Flood {
public:
    explicit Flood(const PowerGrid& grid) : _grid(grid), _visited(grid.Rails.size()), _spannedTo(grid.Rails.size()) {}

    void SpreadFrom(Vector2I source) {
        // A cell can be queued twice before it is marked; FollowTrack passes over it the second
        // time.
        for (Offer(source); !_queue.empty(); _queue.pop()) {
            FollowTrack(_queue.front());
            CrossSpan(_queue.front());
        }
    }

    // Only cells that hold track ever are.
    bool IsLive(Vector2I cell) const { return IsInside(cell) && _visited.at(Index(cell)); }

private:
    bool IsInside(Vector2I cell) const {
        return cell.X >= 0 && cell.X < _grid.Width && cell.Y >= 0 && cell.Y < _grid.Height;
    }
    // Rows lie one after another: with a width of 10, cell (3, 2) has index 3 + 2 * 10 = 23. Check
    // IsInside first, because a negative coordinate would become a huge index.
    std::size_t Index(Vector2I cell) const {
        return std::size_t(cell.X) + std::size_t(cell.Y) * std::size_t(_grid.Width);
    }

    // Cells outside count as empty, which lets callers step over the edge and ends the walk in
    // CellBeyond.
    DirectionMask At(const std::vector<DirectionMask>& layer, Vector2I cell) const {
        return IsInside(cell) ? layer.at(Index(cell)) : DirectionMask::Empty;
    }

    // Cells without track are queued too, because a deck cell may hold no rails and CrossSpan
    // still has to look at it.
    void Offer(Vector2I cell) {
        if (IsInside(cell) && !IsLive(cell))
            _queue.push(cell);
    }

    void FollowTrack(Vector2I cell) {
        const DirectionMask rails = At(_grid.Rails, cell);
        if (rails.IsEmpty() || IsLive(cell))
            return;

        // The plain index is within bounds: a cell with rails is inside the grid, and the marks
        // are as many as the rails.
        _visited[Index(cell)] = true;
        for (const Direction& direction : Direction::All) {
            if (rails.Contains(direction)) {
                Offer(cell + direction.Delta());
                CrossCorner(cell, direction.Delta());
            }
        }
    }

    // Two diagonals that cross at a corner touch, although they share no cell.
    void CrossCorner(Vector2I cell, Vector2I step) {
        // Only a diagonal step passes a corner. For the step (1, 1) from (4, 4) the sides are (4,
        // 5) and (5, 4); from (4, 5) the crossing diagonal is (1, 1) - 2 * (0, 1) = (1, -1), which
        // leads to (5, 4).
        if (step.X == 0 || step.Y == 0)
            return;
        for (const Vector2I side : {Vector2I(0, step.Y), Vector2I(step.X, 0)})
            if (At(_grid.Rails, cell + side).Contains(Direction::FromDelta(step - side * 2)))
                Offer(cell + side);
    }

    // Power passes from one end of a deck to the other, but not into the track that runs across it.
    void CrossSpan(Vector2I cell) {
        // Where a cell has both a bridge and a tunnel, the bridge is followed.
        const std::vector<DirectionMask>& decks = At(_grid.Bridges, cell).IsEmpty() ? _grid.Tunnels : _grid.Bridges;
        const Direction along = At(decks, cell).FirstDirection();
        if (along == Direction::Invalid)
            return;

        const Vector2I before = CellBeyond(decks, cell, along.Negative());
        const Vector2I after = CellBeyond(decks, cell, along);
        // Power passes only when exactly one end is live. A deck that runs up to the edge of the
        // map has no cell beyond it and passes nothing.
        if (!IsInside(before) || !IsInside(after) || IsLive(before) == IsLive(after))
            return;

        // Only once, or a bridge and a tunnel that end on each other would pass the offer round for ever.
        const Vector2I farEnd = IsLive(before) ? after : before;
        if (!_spannedTo[Index(farEnd)]) {
            // The live test alone would not end this, since a far end without track never becomes
            // live.
            _spannedTo[Index(farEnd)] = true;
            Offer(farEnd);
        }
    }

    // Walks to the first cell without a deck. With a deck on cells 3 to 6 of a row, a start at 4
    // gives 2 one way and 7 the other.
    Vector2I CellBeyond(const std::vector<DirectionMask>& decks, Vector2I cell, Direction direction) const {
        while (!At(decks, cell).IsEmpty())
            cell += direction.Delta();
        return cell;
    }

    const PowerGrid& _grid;
    std::vector<bool> _visited;
    std::vector<bool> _spannedTo;
    std::queue<Vector2I> _queue;
};

// Customs do not feed the grid, even while they produce electricity.
bool IsRunningPlant(const ProductionModel& production, const ProductionObjectParameters& parameters) {
    return production.ProducingResource.V() == ResourceType::Electricity && production.IsProducing.V() &&
           parameters.SpecialMechanics != ProductionObjectSpecialMechanics::Customs;
}

}

PowerGrid PowerGrid::Of(const BWModel& model, const ConfigurationHolder& controller) {
    PowerGrid grid{.Width = model.TerrainModel.Width.V(),
                   .Height = model.TerrainModel.Height.V(),
                   .Rails = model.RailsModel.Rails.Value(),
                   .Bridges = model.RailsModel.Bridges.Value(),
                   .Tunnels = model.RailsModel.Tunnels.Value(),
                   .Terminals = {}};

    // A production without a dispatch position gets no terminal, and so does not appear in the
    // answer.
    for (const auto& [id, production] : model.LevelObjectsModel.Productions) {
        if (const auto dispatch = ProductionModelUtils::GetDispatchPosition(model, controller, id)) {
            const bool isSource =
                IsRunningPlant(production, *ProductionModelUtils::FindParameters(model, controller, id));
            grid.Terminals.push_back({id, dispatch->Cell, isSource});
        }
    }
    return grid;
}

PowerGrid::Ids PowerGrid::EnergizedProductions() const {
    // All sources are flooded before a terminal is tested, because a plant late in the list may
    // power a production early in it.
    Flood flood(*this);
    for (const Terminal& terminal : Terminals)
        if (terminal.IsSource)
            flood.SpreadFrom(terminal.Cell);

    Ids energized;
    for (const Terminal& terminal : Terminals)
        if (flood.IsLive(terminal.Cell))
            energized.insert(terminal.ProductionId);
    return energized;
}

}
