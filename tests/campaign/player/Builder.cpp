/*
 * Carries out a player's building moves with the game's tools and actions, and gives the reason
 * when a move must wait. Track passes from Lay, which cuts a route into strokes, to Draw, which
 * gives a stroke to the painter, or to Hand while that is in use. Station and engine purchases
 * first test the state, then call Pay, and send their action only if that succeeded, so a refusal
 * costs nothing.
 */
#include "campaign/player/Builder.h"

#include <algorithm>

#include "campaign/player/Hand.h"
#include "game_state/GameCaches.h"
#include "game_state/actions/AddTrainAction.h"
#include "game_state/actions/BuildProductionAction.h"
#include "game_state/actions/ChangeFundsAction.h"
#include "game_state/actions/RepairTrainAction.h"
#include "game_state/actions/UpgradeTrainAction.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/TrainModelUtils.h"
#include "scene/runtime/GameRuntime.h"
#include "simulation/BWController.h"
#include "track_input/demolition/DemolitionFees.h"
#include "track_input/demolition/TerrainController.h"
#include "track_input/painter/BridgePainter.h"
#include "track_input/painter/RailsController.h"
#include "track_input/painter/RailsRuntimeUtils.h"

namespace Branwick::Builder {
namespace {

using namespace Survey;
using Cells = std::vector<Vector2I>;

/// Holds one of the HUD's building modes.
class Mode {
public:
    // A pointer to member picks the flag, so rails, bridges and tunnels share this class. Lowering
    // it in the destructor covers the early returns too, as in Span.
    explicit Mode(bool InterfaceRuntime::*flag) : _flag(flag) { Set(true); }
    ~Mode() {
        Set(false);
        RailsRuntime::ClearHighlights(false);
    }

private:
    void Set(bool on) const {
        Game::Runtime().InterfaceRuntime.*_flag = on;
        Game::Runtime().InterfaceRuntime.NotifyChanged();
    }

    bool InterfaceRuntime::*_flag;
};

Obstacle Afford(int price) {
    return Money() >= price ? "" : fmt::format("it costs {} and the balance is {}", price, Money());
}

// Strokes add no track off the ground deck or on cells off limits, so there the end counts as
// present; otherwise Lay would keep asking for it.
bool HasEnd(const Stations& stations, const RouteStep& step, Direction end) {
    return step.On != Deck::Ground || IsOffLimits(stations, step.Cell) || TrackOf(step.Cell).Contains(end);
}

bool IsJoined(const Stations& stations, const RouteStep& from, const RouteStep& to) {
    // With Out's delta (1, 0), the step after (3, 4) should be (4, 4); a jump to (9, 4) leaves
    // nothing to draw between the two.
    const bool teleports = from.Cell + from.Out.Delta() != to.Cell;
    return teleports || (HasEnd(stations, from, from.Out) && HasEnd(stations, to, to.In));
}

Obstacle Draw(const Stations& stations, Cells cells) {
    std::erase_if(cells, [&](Vector2I cell) { return IsOffLimits(stations, cell); });
    if (!cells.empty() && TrackOf(cells.front()).IsEmpty())
        std::ranges::reverse(cells);
    if (cells.size() < 2 || TrackOf(cells.front()).IsEmpty())
        return "a stroke must start on track: behind a gate or a customs, lay a cell of it in the level";
    // The painter stops short of a rail that the stroke already points straight into.
    if (const size_t last = cells.size() - 1; last >= 2) {
        // For (0, 0), (1, 0), (2, 0) with a rail at (2, 0) pointing to the empty (1, 0), back is
        // (-1, 0) and the last leg is straight, so (2, 0) is dropped. The stroke had at least
        // three cells, so the two it needs remain.
        const Direction back = Direction::FromDelta(cells[last - 1] - cells[last]);
        if (cells[last - 1] + back.Delta() == cells[last - 2] && TrackOf(cells[last]).Contains(back) &&
            TrackOf(cells[last - 1]).IsEmpty())
            cells.pop_back();
    }
    for (const Vector2I cell : cells)
        if (Game::Model().RailsModel.BlockedCells.Contains(IndexOf(cell)))
            return "a train stands on " + cell.ToString();
    // Returns before the mode is raised, since the hand picks its tool by clicking the interface.
    if (Hand::IsUsed())
        return Hand::Draw(cells);

    const Mode mode(&InterfaceRuntime::IsBuildingRails);
    RailsPainter& painter = RailsController::RailsPainter();
    painter.Start(Game::Model(), cells.front().X, cells.front().Y);
    Obstacle obstacle;
    for (size_t i = 1; i < cells.size() && obstacle.empty(); ++i) {
        if (std::ranges::count(painter.AvailableCells(), cells[i]) == 0)
            obstacle = fmt::format("the painter refuses the step from {} to {}; try a via", cells[i - 1].ToString(),
                                   cells[i].ToString());
        else
            painter.MoveTo(Game::Model(), cells[i].X, cells[i].Y, 1);
    }
    RailsController::Instance().UpdateAvailableCells();
    if (obstacle.empty())
        obstacle = Afford(RailsRuntimeUtils::CurrentBuildingPrice());
    // A plan is kept whole or not at all: a refused step or a short balance cancels what was
    // drawn.
    if (obstacle.empty())
        RailsController::Instance().AcceptPainting();
    else
        RailsController::Instance().CancelPainting(true);
    return obstacle;
}

const EngineParameters& EngineNamed(const std::string& prefabId) {
    return *Game::Controller().Configuration.FindEngine(prefabId);
}

int EpochOf(const TrainModel& train) {
    return EngineNamed(train.Engine.PrefabId.V()).Generation;
}

}

// Joined cells are passed over, so a later call with the same route goes on where a stroke failed.
Obstacle Lay(const Stations& stations, const Route& route) {
    for (size_t first = 0; first + 1 < route.size(); ++first) {
        Cells stroke{route[first].Cell};
        for (size_t i = first; i + 1 < route.size() && !IsJoined(stations, route[i], route[i + 1]); ++i) {
            // A stroke that meets itself is cut back, so a loop takes two.
            if (std::ranges::count(stroke, route[i + 1].Cell) > 0)
                break;
            stroke.push_back(route[i + 1].Cell);
        }
        if (stroke.size() < 2)
            continue;
        if (Obstacle obstacle = Draw(stations, stroke); !obstacle.empty())
            return obstacle;
        // The last cell of a stroke starts the next: a stroke over route steps 1, 2 and 3 adds 1
        // here, and the loop's own increment then brings first to 3.
        first += stroke.size() - 2;
    }
    return {};
}

Obstacle Span(Vector2I start, bool tunnel) {
    const GeneralModel& general = Game::Model().GeneralModel;
    if (tunnel ? general.TunnelsProhibited.V() : general.BridgesProhibited.V())
        return "the level bans it";
    if (Hand::IsUsed())
        return Hand::Span(start, tunnel);
    const Mode mode(tunnel ? &InterfaceRuntime::IsBuildingTunnel : &InterfaceRuntime::IsBuildingBridge);
    if ((tunnel ? GameCaches::TunnelStartCellIndices : GameCaches::BridgeStartCellIndices).contains(IndexOf(start)))
        RailsController::PlanBridge(start, tunnel);
    if (BridgePainter::Length() == 0)
        return "no span starts there (see B and T on the map)";
    const Obstacle obstacle = Afford(RailsRuntimeUtils::CurrentBuildingPrice());
    if (obstacle.empty())
        RailsController::Instance().AcceptPainting();
    return obstacle;
}

Obstacle Demolish(Vector2I cell) {
    auto objects = LevelObjectModelUtils::GetObjectsOnCell(Game::Model(), Game::Controller(), cell);
    // Objects that can't be removed are ignored, so a cell holding just those is treated as bare
    // and loses its track.
    std::erase_if(objects, [](const LevelObjectModel* object) { return !IsRemovable(*object); });
    if (objects.empty()) {
        if (TrackOf(cell).IsEmpty())
            return "there is nothing to remove";
        TerrainController::DestroyRailsSafe(cell);
        return {};
    }
    // The fees are summed before the check, so the cell's objects go together or not at all.
    DemolitionFees fees;
    for (const LevelObjectModel* object : objects)
        fees.Add(*object);
    const Obstacle obstacle = Afford(fees.Total());
    if (obstacle.empty())
        DeleteLevelObjects(objects);
    return obstacle;
}

Obstacle BuildProduction(const Station& station) {
    if (!station.State().Incomplete.V())
        return {};
    if (station.Kind() == Mechanics::ColorStation || station.State().BuildPrice.V() == 0)
        return station.Id + " has not opened yet";
    const Obstacle obstacle = Pay(station.State().BuildPrice.V());
    if (obstacle.empty())
        Send(BuildProductionAction{station.Id});
    return obstacle;
}

Obstacle BuyEngine() {
    const TrainsModel& depot = Game::Model().TrainsModel;
    if (TrainModelUtils::GarageTrainsCount(depot) >= depot.MaximumTrainCount.V())
        return "the depot is full";
    // Epochs count from 1 and the prefab list from 0, so epoch 1 takes entry 0; at() throws for an
    // epoch outside the list.
    const Obstacle obstacle =
        Pay(Game::Settings().GetEnginePrice(EngineNamed(Game::TrainPrefabIds.at(depot.InitialTrainEpoch.V() - 1))));
    if (obstacle.empty())
        Send(AddTrainAction{});
    return obstacle;
}

Obstacle UpgradeEngine() {
    const TrainsModel& depot = Game::Model().TrainsModel;
    const TrainModel* oldest = nullptr;
    // Pairs compare the epoch first, then false before true: (1, false) comes before (1, true),
    // and that before (2, false). Among equally old engines, one in the depot is thus preferred.
    const auto rank = [](const TrainModel& train) { return std::pair(EpochOf(train), train.Engine.IsDispatched.V()); };
    for (const TrainModel& train : depot.Trains.Values())
        if (!train.IsSpecial.V() && (!oldest || rank(train) < rank(*oldest)))
            oldest = &train;
    if (!oldest || EpochOf(*oldest) >= depot.MaximumTrainEpoch.V())
        return "every engine is of the level's last epoch";
    // The oldest engine is waited for, even when a newer one stands in the depot.
    if (oldest->Engine.IsDispatched.V() || oldest->IsBroken.V())
        return "the engine is away";
    // Half the price of the present engine, not of the next; a fraction is dropped, so 125 gives
    // 62.
    const Obstacle obstacle = Pay(Game::Settings().GetEnginePrice(EngineNamed(oldest->Engine.PrefabId.V())) / 2);
    if (obstacle.empty())
        Send(UpgradeTrainAction{oldest->Id.V()});
    return obstacle;
}

void RepairEngines() {
    // Pay has to stay last in the condition, since it takes the money as it answers. A repair that
    // is too dear doesn't stop a cheaper one later.
    for (const auto& [id, train] : Game::Model().TrainsModel.Trains)
        if (train.IsBroken.V() && !train.IsSpecial.V() && !train.Engine.IsDispatched.V() &&
            Pay(Game::Settings().GetRepairPrice(EngineNamed(train.Engine.PrefabId.V()))).empty())
            Send(RepairTrainAction{id});
}

Obstacle Pay(int price) {
    const Obstacle obstacle = Afford(price);
    if (obstacle.empty())
        Send(ChangeFundsAction{-price});
    return obstacle;
}

}
