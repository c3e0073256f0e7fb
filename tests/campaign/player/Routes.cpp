/*
 * Finds the cheapest route by always extending the cheapest partial route first. A state is a step
 * (cell, entry, exit, deck) plus the number of via cells passed, so a route may return to a cell
 * after making progress. Run seeds the starts and takes states off a heap; Expand offers rails
 * that exist and, if the query allows building, rails that could be laid; Open prices and stores
 * them. Costs are counted in new rails and must not be negative, or a state might be settled too
 * early.
 */
#include "campaign/player/Routes.h"

#include <algorithm>
#include <queue>
#include <unordered_map>
#include <unordered_set>

#include "game_state/GameCaches.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "simulation/BWController.h"
#include "track_input/painter/RailsPainter.h"

namespace Branwick {
namespace {

using namespace Survey;

// Added to the 1 that a new rail costs: a curve that leaves diagonally comes to 1 + 0.2 + 0.1 =
// 1.3, before the price of the land.
constexpr float CurveCost = 0.2f;
constexpr float DiagonalCost = 0.1f;
/// Track across a station's doorstep leaves no room to connect that station later.
constexpr float DoorstepCost = 2.5f;

// Holding both ends of a rail is not enough: in a mask with three ends, two of them may belong to
// different rails. SplitMask tells which pairs can be ridden.
bool HasRail(DirectionMask track, DirectionMask rail) {
    if ((track & rail) != rail)
        return false;
    const auto [first, second] = RailsUtils::SplitMask(track);
    return first == rail || second == rail;
}

DirectionMask DeckOf(Vector2I cell, Deck deck) {
    return deck == Deck::Bridge ? BridgeOf(cell) : TunnelOf(cell);
}

class Search {
public:
    Search(const Stations& stations, const RouteQuery& query) : _stations(stations), _query(query) {
        if (query.MayBuild)
            PriceTheLand();
    }

    Route Run() {
        for (const RouteStep& start : _query.Starts)
            Open(start, -1, 0);
        while (!_open.empty()) {
            const int index = _open.top().second;
            _open.pop();
            // A copy, because Open appends to _nodes and may move its storage while the step is
            // still in use.
            const Node node = _nodes[index];
            // A cheaper way to a state adds a second heap entry and leaves the old one behind. The
            // old one is known by its higher cost.
            if (node.Cost > _best[KeyOf(node)])
                continue;
            const Station* terminus = ArrivalAt(node.Step);
            if (node.Passed == std::ssize(_query.Via) &&
                (!_query.IsDestination || (terminus && _query.IsDestination(*terminus))))
                return Trace(index);
            // A terminus that does not finish the route ends this branch, unless it has a twin;
            // the route then goes on out of the twin for a cost of 1.
            if (!terminus)
                Expand(node.Step, index);
            else if (const Station* twin = _stations.TwinOf(*terminus))
                Open(RouteStep::OutOf(*twin), index, 1);
        }
        return {};
    }

private:
    struct Node {
        RouteStep Step;
        int Parent;
        int Passed;
        float Cost;
    };

    // Packs the deck from bit 0, the exit from bit 2, the entry from bit 10, the cell from bit 20
    // and the via count from bit 40. The cell index must stay below 2^20, or two states would
    // share a key.
    static std::int64_t KeyOf(const Node& node) {
        const RouteStep& step = node.Step;
        return std::int64_t(node.Passed) << 40 | std::int64_t(IndexOf(step.Cell)) << 20 | step.In.Mask() << 10 |
               step.Out.Mask() << 2 | int(step.On);
    }

    // Turns fees into rails: where a rail costs 100, an object with a fee of 300 adds 3 to each
    // cell it covers. It reads the first start, so the query needs one; FindRoute sees to that.
    void PriceTheLand() {
        const auto railsCost = static_cast<float>(Game::Settings().RailsCost);
        for (const auto& [id, object] : Game::Model().LevelObjectsModel.Objects)
            if (!object.IsPermanent.V() && !object.GetParameters(Game::Controller())->IsBridge)
                for (const Vector2I cell : Footprint(object))
                    _landCost[IndexOf(cell)] += static_cast<float>(object.DestroyFee.V()) / railsCost;
        for (const Station& station : _stations.All) {
            const bool isOurs = (_query.IsDestination && _query.IsDestination(station)) ||
                                _query.Starts.front().Cell == station.Start.Cell;
            for (int cells = 0; cells < 2 && !isOurs; ++cells)
                _landCost[IndexOf(station.Along(station.Parameters.ExitLength + cells))] += DoorstepCost;
            if (station.State().Incomplete.V() && station.Kind() != Mechanics::ExplodingMountain)
                _closed.insert(IndexOf(station.Exit()));
        }
    }

    // A train setting out of the same station has the opposite exit direction, so its first step
    // does not count as an arrival.
    const Station* ArrivalAt(const RouteStep& step) const {
        const Station* station = step.On == Deck::Ground ? _stations.TerminusAt(step.Cell) : nullptr;
        return station && step.Out == station->Start.InDirection ? station : nullptr;
    }

    void Open(const RouteStep& step, int parent, float cost) {
        Node node{step, parent, parent < 0 ? 0 : _nodes[parent].Passed, cost + (parent < 0 ? 0 : _nodes[parent].Cost)};
        if (node.Passed < std::ssize(_query.Via) && _query.Via[node.Passed] == step.Cell)
            ++node.Passed;
        if (_query.ExtraCost)
            node.Cost += _query.ExtraCost(step);
        const auto [best, isNew] = _best.try_emplace(KeyOf(node), node.Cost);
        if (!isNew && best->second <= node.Cost)
            return;
        best->second = node.Cost;
        _open.emplace(node.Cost, static_cast<int>(_nodes.size()));
        _nodes.push_back(node);
    }

    void Expand(const RouteStep& from, int parent) {
        const Vector2I cell = from.Cell + from.Out.Delta();
        const Direction in = from.Out.Negative();
        if (IndexOf(cell) < 0)
            return;
        const auto barrier = _stations.Barriers.find(IndexOf(cell));
        const DirectionMask track = barrier == _stations.Barriers.end() ? TrackOf(cell) : barrier->second.second;
        for (const Deck deck : {Deck::Bridge, Deck::Tunnel}) {
            // From the ground, a deck is entered only where the cell has no ground rail at that
            // end and the previous cell's deck does not lead here. A train already on the deck
            // just stays on it.
            const bool enters = !track.Contains(in) && !DeckOf(from.Cell, deck).Contains(from.Out);
            if (DeckOf(cell, deck).Contains(in) && (from.On == deck || enters))
                return Open({cell, in, from.Out, deck}, parent, std::min(_query.RidingCost, 1.f));
        }
        for (const Direction& out : {from.Out, from.Out.NextCW(), from.Out.NextCCW()}) {
            const RouteStep step{cell, in, out};
            if (HasRail(track, step.Rail())) {
                if (PassesGate(step))
                    Open(step, parent, _query.RidingCost);
            } else if (_query.MayBuild && CanLay(step, track)) {
                const auto land = _landCost.find(IndexOf(cell));
                const bool isDiagonal = out.Delta().X != 0 && out.Delta().Y != 0;
                Open(step, parent,
                     1 + (out == from.Out ? 0 : CurveCost) + (isDiagonal ? DiagonalCost : 0) +
                         (land == _landCost.end() ? 0 : land->second));
            }
        }
    }

    // A query without cargo passes every embargo, since an empty optional equals no resource.
    bool PassesGate(const RouteStep& step) const {
        const auto found = _stations.Gates.find(IndexOf(step.Cell));
        if (found == _stations.Gates.end())
            return true;
        const Station& gate = *found->second;
        if (gate.Kind() == Mechanics::OneWayDrivethrough)
            return step.Out == gate.Start.InDirection;
        return gate.Kind() != Mechanics::EmbargoStation || _query.Cargo != gate.State().ProducingResource.V();
    }

    bool CanLay(const RouteStep& step, DirectionMask track) const {
        const BWModel& model = Game::Model();
        const int index = IndexOf(step.Cell);
        const bool isStraight = step.Out == step.In.Negative();
        if (IsOffLimits(_stations, step.Cell) || _closed.contains(index) ||
            GameCaches::PlacedBridgeOrTunnelStartCellIndices.contains(index))
            return false;
        // A stroke cannot enter such a cell, only end pointing at it.
        for (const Direction& end : {step.In, step.Out})
            if (!track.Contains(end) && IsOffLimits(_stations, step.Cell + end.Delta()) &&
                (!isStraight || !track.IsEmpty()))
                return false;
        // Below a bridge, one rail alone is accepted: the deck's own mask after the turn. Curves
        // are refused there.
        if (const DirectionMask deck = BridgeOf(step.Cell); !deck.IsEmpty() && step.Rail() != deck.NextCCW4())
            return false;
        // The new rail is tested as part of the whole cell, because joining it to the old track
        // can give a mask that splits into other rails.
        const DirectionMask merged = track | step.Rail();
        return RailsUtils::IsValidTrack(merged) && HasRail(merged, step.Rail()) &&
               RailsPainter::CanBuildOnSurface(model, step.Cell.X, step.Cell.Y, merged);
    }

    Route Trace(int index) const {
        Route route;
        for (; index >= 0; index = _nodes[index].Parent)
            route.push_back(_nodes[index].Step);
        std::ranges::reverse(route);
        return route;
    }

    const Stations& _stations;
    const RouteQuery& _query;
    std::unordered_map<int, float> _landCost;
    std::unordered_set<int> _closed;
    std::vector<Node> _nodes;
    std::unordered_map<std::int64_t, float> _best;
    std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> _open;
};

}

RouteStep RouteStep::OutOf(const Station& station) {
    return {station.Start.Cell, station.Start.InDirection, station.Start.InDirection.Negative()};
}

Route FindRoute(const Stations& stations, const RouteQuery& query) {
    return query.Starts.empty() ? Route() : Search(stations, query).Run();
}

bool IsOffLimits(const Stations& stations, Vector2I cell) {
    return GameCaches::IsNotBuildable(IndexOf(cell)) || stations.Barriers.contains(IndexOf(cell));
}

}
