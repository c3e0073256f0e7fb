// Finds a chain of cells along which track can be laid: buildable, gently sloped, never turning by more than 45
// degrees, and diagonal only over flat ground. A cell is settled by the first way into it and the estimate overrates
// diagonals, so the chain is not always the shortest; its tie-breaks decide the shapes players get, and must not
// change.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <queue>
#include <span>
#include <utility>
#include <vector>

#include "game_state/Fwd.h"
#include "utility/grid/Vector2I.h"

namespace Branwick::inline Client {

class FindRailsPathByAStarAlgorithm {
public:
    static constexpr int FreeCell = 0;
    static constexpr int BlockedCell = 1;
    /// In the order in which they are tried: the sides, then the corners.
    static constexpr std::array<Vector2I, 8> Neighbours{
        {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

    struct ANode {
        Vector2I point;
        const ANode* parent = nullptr;
        /// Steps from the start, the estimate of those to come, and their sum.
        int gn = 0;
        int hn = 0;
        int fn = 0;
    };

    static FindRailsPathByAStarAlgorithm& Instance();

    /// Searches from src to dist; the first step must enter one of canStartCells. Strict keeps diagonal steps clear of
    /// blocked cells on every side. The node, or null, is good until the next search.
    const ANode* Execute(const BWModel& model, std::span<const Vector2I> canStartCells, Vector2I src, Vector2I dist,
                         Vector2I target, int reachableValue, bool allowDiagonal, bool strict);

    /// The chain from the start, ending with the target. Empty without a node, or when the turn into the target is too
    /// sharp.
    std::vector<Vector2I> ShowPath(const ANode* node) const;

private:
    static constexpr int Unseen = -1;
    static constexpr int Closed = -2;

    /// What one search knows of a cell. It is filled when first looked at, since many searches end within a few steps.
    struct Cell {
        std::uint64_t Stamp = 0;
        int MapValue = FreeCell;
        bool IsFlat = false;
        int Level = 0;
        /// Its place in the open set, or Unseen or Closed.
        int Slot = Unseen;
        ANode Node;
    };
    /// The fn of an open node and its slot: among equals, the lowest slot is taken first.
    using Rank = std::pair<int, int>;

    Cell& GetMap(Vector2I point);
    void Open(Cell& cell, Vector2I point, const ANode* parent);
    Cell* FindMinFn();
    void Close(Cell& cell);
    void AddToOpenList(Vector2I point, const Cell& parent);
    bool IsReachable(Vector2I point, const Cell& parent);
    bool IsFree(Vector2I point);

    const TerrainModel* _terrain = nullptr;
    std::span<const Vector2I> _canStartCells;
    Vector2I _dist;
    Vector2I _target;
    int _reachableValue = FreeCell;
    bool _strict = false;

    std::uint64_t _search = 0;
    std::vector<Cell> _map;
    /// A new node takes the slot freed last, or else a new one at the end.
    std::vector<Cell*> _slots;
    std::vector<int> _freeSlots;
    /// May still hold ranks that their nodes have lost.
    std::priority_queue<Rank, std::vector<Rank>, std::greater<>> _ranks;
};

}
