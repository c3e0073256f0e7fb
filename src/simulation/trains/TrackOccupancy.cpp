/*
 * Collects the cells under trains in two parallel lists and lets stations react to the engines on
 * them. A pass calls Clear, then Occupy for the covered cells, then Publish, which compares the
 * result with the list in the model. If it differs, the new list is stored and RunStations maps
 * cells back to trains, renews the OnStation and Blocked flags and lets a StationVisit charge,
 * count or turn back the engine. If nothing moved, no station acts, so a waiting train is not
 * handled again. The lists are shared by the whole program, so passes must not overlap.
 */
#include "simulation/trains/TrackOccupancy.h"

#include "game_state/LevelHost.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Numbers.h"
#include "simulation/BWController.h"
#include "simulation/handlers/ChangeFundsActionHandler.h"
#include "simulation/handlers/ControlTrainActionHandler.h"
#include "simulation/productions/ProductionsUpdater.h"

#include <algorithm>
#include <limits>

namespace Branwick::inline Server::TrackOccupancy {

namespace {

// Lies apart from train ids and from TrailingCars. Both markers are negative, so a test for zero
// or more picks out engines.
constexpr int Free = std::numeric_limits<int>::min();

// Parallel lists, in the order the cells were found. Every pass begins by emptying them.
std::vector<int> BlockedCells;
std::vector<int> BlockedTrainIds;

// An engine standing on a production's footprint.
struct StationVisit {
    // RunStations fills these fields by position, so their order matters.
    BWModel& Model;
    BWController& Controller;
    const std::string& Id;
    ProductionModel& Station;
    TrainModel& Train;

    void TurnBack() const {
        ControlTrainActionHandler::ApplyAction(Model, Controller, Train, ControlTrainActionType::StopAndReverse, false);
    }

    // A toll station keeps its price in StoreSize.
    void ChargeToll() const {
        // Having exactly the toll is enough to pass. A train that is turned back pays nothing.
        const int toll = Station.StoreSize.V();
        if (Model.GeneralModel.Money() < toll) {
            TurnBack();
            LevelHost::Current().ShowNotEnoughMoneyAboveLevelObject(Id);
            return;
        }
        const int change = WrappingSubtract(0, toll);
        ChangeFundsActionHandler::ChangeFunds(Model, Controller, change);
        LevelHost::Current().ShowFundsChangeAboveLevelObject(change, Id);
    }

    // Called whenever the covered cells change while the engine is on the station, not just on
    // entry, so a train that reverses inside is caught too.
    void EnforceOneWay() const {
        const auto line = ProductionModelUtils::GetDispatchPosition(Model, Controller, Id);
        if (!line)
            return;
        const Vector2I cell = Train.Engine.Cell.V();
        // The line runs along InDirection. If that has no X part, the line is a column: with its
        // cell at (4, 7), an engine at (4, 9) is on it and one at (5, 7) is not, so crossing
        // traffic is left alone.
        const bool isOnLine = line->InDirection.Delta().X == 0 ? cell.X == line->Cell.X : cell.Y == line->Cell.Y;
        if (isOnLine && Train.Engine.OutDirection() != line->InDirection && !Train.ForceReverse.V())
            TurnBack();
    }

    void TakePass(const ProductionObjectParameters& parameters) const {
        if (Station.ProducedResources.V() == 0) {
            TurnBack();
            return;
        }
        // The pass is used up before StartProduction is called, so the start is judged on the
        // reduced stock.
        Station.ProducedResources.SetV(WrappingSubtract(Station.ProducedResources.V(), 1));
        ProductionsUpdater::StartProduction(Station, parameters, Model, Controller, Id);
    }

    void Act(bool hasJustEntered) const {
        using enum ProductionObjectSpecialMechanics;
        const ProductionObjectParameters* parameters = ProductionModelUtils::FindParameters(Model, Controller, Id);
        // Without parameters the kind is None, which matches no branch below, so the pointer is
        // not null where it is dereferenced.
        const ProductionObjectSpecialMechanics kind = parameters ? parameters->SpecialMechanics : None;

        // Toll and pass are taken on entry alone. Otherwise a train would pay again at each change
        // of cells while it rolls through.
        if (kind == PaidDrivethrough && hasJustEntered)
            ChargeToll();
        else if (kind == CountedDrivethrough && hasJustEntered)
            TakePass(*parameters);
        else if (kind == OneWayDrivethrough)
            EnforceOneWay();
        else if (kind == EmbargoStation && Station.ProducingResource.V() == Train.ResourceType.V())
            TurnBack();
    }
};

// Who covers each cell of the terrain; of several, the one found first.
const std::vector<int>& OccupantsByCell(const BWModel& model) {
    // The buffer is reused, so the returned reference shows the newest result and the next call
    // overwrites it.
    static std::vector<int> occupants;
    occupants.assign(std::size_t(model.TerrainModel.Width.V()) * std::size_t(model.TerrainModel.Height.V()), Free);
    // Walking backwards writes the first find last, so it wins: if cell 12 was reported for train
    // 3 and then for TrailingCars, it ends up with 3.
    for (std::size_t index = BlockedCells.size(); index-- > 0;)
        occupants[std::size_t(BlockedCells[index])] = BlockedTrainIds[index];
    return occupants;
}

// Returns the ids of the trains that were on a station.
std::vector<int> ClearOnStation(TrainsModel& trains) {
    std::vector<int> onStationTrainIds;
    for (const auto& [id, train] : trains.Trains) {
        if (train.Hot().OnStation) {
            train.OnStation.SetV(false);
            onStationTrainIds.push_back(id);
        }
    }
    return onStationTrainIds;
}

void RunStations(BWModel& model, BWController& controller) {
    // The flags are cleared before the loop sets them anew, so trains that have left stay cleared.
    // The returned ids keep the earlier state, from which the loop tells who has just entered.
    const std::vector<int> onStationTrainIds = ClearOnStation(model.TrainsModel);
    const std::vector<int>& occupants = OccupantsByCell(model);

    for (const auto& [id, production] : model.LevelObjectsModel.Productions) {
        const LevelObjectModel* const object = model.LevelObjectsModel.Objects.Find(id);
        if (!object)
            continue;

        bool occupied = false;
        for (const int cell : controller.GetAffectedIndices(model, *object)) {
            // Footprints are cached, and the editor may have made the terrain smaller since.
            const int trainId = std::size_t(cell) < occupants.size() ? occupants[std::size_t(cell)] : Free;
            // Trailing cars occupy the station as well, but only an engine, with an id of zero or
            // more, makes it act.
            occupied |= trainId != Free;
            if (TrainModel* const train = trainId >= 0 ? model.TrainsModel.Trains.Find(trainId) : nullptr) {
                train->OnStation.SetV(true);
                StationVisit{model, controller, id, production, *train}.Act(
                    std::ranges::count(onStationTrainIds, trainId) == 0);
            }
        }
        // Arrival::Teleport passes over stations that are blocked.
        if (production.Blocked.V() != occupied)
            production.Blocked.SetV(occupied);
    }
}

}

void Clear() {
    BlockedCells.clear();
    BlockedTrainIds.clear();
}

// Call order matters: where trains overlap, the first one reported for a cell is the one that
// stations see.
void Occupy(const BWModel& model, Vector2I cell, int trainId) {
    const int index = TerrainModelUtils::GetCellIndex(model.TerrainModel, cell);
    if (index < 0)
        return;
    BlockedCells.push_back(index);
    BlockedTrainIds.push_back(trainId);
}

void Publish(BWModel& model, BWController& controller) {
    // The order of the cells counts too: the same cells found in another order are treated as a
    // change.
    if (model.RailsModel.BlockedCells.Value() == BlockedCells)
        return;
    // The list is published before stations act, and stays filled because OccupantsByCell reads it
    // next.
    model.RailsModel.BlockedCells.SetValue(BlockedCells);
    RunStations(model, controller);
}

}
