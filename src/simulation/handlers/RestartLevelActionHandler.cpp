/*
 * Puts a level into its starting state by running a fixed sequence of steps over the model. The
 * undeletable masks are wiped and bridges and tunnels recalculated before the productions are set
 * up, because those write track and masks of their own on top. Setting up the productions also
 * yields the number of colour stations, which is held until the colour-train schedule is primed at
 * the end. State kept outside the model is cleared, and power is recomputed once track and
 * productions are in place.
 */
#include "simulation/handlers/RestartLevelActionHandler.h"

#include "game_state/GameCaches.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "simulation/BWController.h"
#include "simulation/challenges/ChallengesUpdater.h"
#include "simulation/electricity/ElectricityUpdater.h"
#include "simulation/handlers/AddTrainActionHandler.h"
#include "simulation/productions/ProductionsUpdater.h"
#include "simulation/trains/TrainCollisions.h"
#include "simulation/trains/TrainsUpdater.h"

#include <algorithm>

namespace Branwick::inline Server {

namespace {

using Mechanics = ProductionObjectSpecialMechanics;

// Replaces a store size of 0, with which a production would never have room to start.
constexpr int DefaultStoreSize = 10;

void ResetMoneyAndTime(GeneralModel& general) {
    general.SetMoney(general.Funds.V());
    general.LevelTimeA.SetV(0);
    general.LevelTimeB.SetV(0);
}

// Must run before the productions are restarted: it empties the mask of every cell, including
// those that exits and customs barriers set.
void RebuildFixedTrack(BWModel& model, BWController& controller) {
    auto& undeletable = model.RailsModel.Undeletable;
    undeletable.SetValue(std::vector<DirectionMask>(std::size_t(undeletable.Count())));
    RailsModelUtils::RecalculateBridgesAndTunnels(true, model, controller);
}

// Joins the track next to a barrier to it. Only the barrier's own mask becomes undeletable, and a
// cell off the map is skipped.
void LayApproach(BWModel& model, Vector2I cell, Direction towardsBarrier, DirectionMask barrierRails) {
    const int index = TerrainModelUtils::GetCellIndex(model.TerrainModel, cell);
    if (index < 0)
        return;
    model.RailsModel.Rails.SetAt(index,
                                 RailsUtils::MergedRails(model.TerrainModel, model.RailsModel, cell, towardsBarrier));
    model.RailsModel.Undeletable.SetAt(index, barrierRails);
}

// The line runs from Start up to, but not including, End. With Start (4,2), End (6,2) and a step
// of (1,0), the barrier cells are (4,2) and (5,2), and the approaches are laid at (3,2) and (6,2).
void SetUpCustoms(BWModel& model, BWController& controller, const std::string& id, ProductionModel& customs) {
    const auto line = ProductionModelUtils::GetCustomsBlockedCells(model, controller, id);
    if (line && line->Start != line->End) {
        const Direction along = Direction::FromDelta(line->Step());
        LayApproach(model, line->Start - line->Step(), along, line->RailsMask);
        LayApproach(model, line->End, along.Negative(), line->RailsMask);
        for (Vector2I cell = line->Start; cell != line->End; cell += line->Step())
            GameCaches::SetNotBuildable(TerrainModelUtils::GetCellIndex(model.TerrainModel, cell));
    }

    // The designer enters the initial stock as produced goods, but a customs consumes it.
    for (int i = 0; i < customs.ProducedResources.V(); ++i)
        customs.StoredResources.Add(customs.ProducingResource.V());
    // Cleared only after the loop, which uses it as its bound. A count left here would also take
    // up room in CanProduce and could keep the customs from starting.
    customs.ProducedResources.SetV(0);
}

// Brings one production to its initial recipe, stock and track. The order matters, since later
// steps read what earlier ones write.
void RestartProduction(BWModel& model, BWController& controller, const std::string& id, ProductionModel& production,
                       const ProductionObjectParameters& parameters) {
    const Mechanics mechanics = parameters.SpecialMechanics;
    // The type's resource replaces the level's, unless the type lets it be changed, the level has
    // set a custom one, or the production is a decompositor.
    if (!parameters.AllowChangeProducingResources && !production.CustomResouceProduced.V() &&
        mechanics != Mechanics::Decompositor)
        production.ProducingResource.SetV(parameters.ProducingResource);
    // Follows the line above, so that the recipe names the resource that was finally chosen.
    if (mechanics == Mechanics::Warehouse)
        production.RequiredResources.SetValue({production.ProducingResource.V()});
    // The cap comes before the default size below, so a store of size 0 starts out empty and then
    // gets room for 10.
    if (production.ProducedResources.V() > production.StoreSize.V())
        production.ProducedResources.SetV(production.StoreSize.V());

    // An incomplete production has the track under it removed but gets no exit.
    ProductionsUpdater::UpdateRailsUnderProduction(model, id, controller, !production.Incomplete.V());
    if (mechanics == Mechanics::Customs)
        SetUpCustoms(model, controller, id, production);
    if (mechanics == Mechanics::Market)
        production.ProducedResources.SetV(production.StoreSize.V());
    // For a time-based production StoreSize is a wake-up time, where 0 is a valid value, so it
    // gets no default.
    if (!parameters.TimeBasedProduction && production.StoreSize.V() == 0)
        production.StoreSize.SetV(DefaultStoreSize);

    // Comes last because it decides from the stock, recipe and size set above. For a customs that
    // is not electric it also opens or closes the barrier.
    ProductionsUpdater::StartProduction(production, parameters, model, controller, id);
}

// Returns the number of colour stations among them.
int RestartProductions(BWModel& model, BWController& controller) {
    int colorStations = 0;
    for (auto& [id, production] : model.LevelObjectsModel.Productions) {
        const ProductionObjectParameters* parameters = ProductionModelUtils::FindParameters(model, controller, id);
        if (!parameters)
            continue;
        RestartProduction(model, controller, id, production, *parameters);
        colorStations += parameters->SpecialMechanics == Mechanics::ColorStation ? 1 : 0;
    }
    return colorStations;
}

// The editor pads a city's quests with empty ones.
void DropEmptyQuests(LevelObjectsModel& objects) {
    // The quests are walked from the back, so that a removal does not shift those still to be
    // checked.
    for (CityModel& city : objects.Cities.Values())
        for (int i = city.Quests.Count() - 1; i >= 0; --i)
            if (city.Quests[i].Count == 0)
                city.Quests.RemoveAt(i);
}

// Clearing the list first makes the depot hold what InitialTrainCount asks for, whatever trains
// the level was loaded with.
void RefillDepot(BWModel& model, BWController& controller) {
    model.TrainsModel.Trains.Clear();
    model.TrainsModel.NextTrain.SetV(-1);
    for (int i = 0; i < model.TrainsModel.InitialTrainCount.V(); ++i)
        AddTrainActionHandler::AddTrain(model, controller, false);
}

// Colour trains need two stations to run between, and an interval that applies from the first train on.
void PrimeColorTrains(ColorTrainsModel& colorTrains, int colorStations) {
    auto& schedule = colorTrains.Schedule;
    // With a schedule of {60: 20, 120: 10} the first key is 60, so an entry {0: 20} is added. A
    // schedule that already starts at 0 stays as it is.
    if (colorStations < 2)
        colorTrains.Limit.SetV(0);
    else if (schedule.IsEmpty())
        schedule.SetAt(0, ColorTrainsModel::DefaultInterval);
    else if (const int first = std::ranges::min(schedule.Keys()); first > 0)
        schedule.SetAt(0, schedule[first]);
}

}

void RestartLevelActionHandler::HandleAction(BWModel& model, const RestartLevelAction&, BWClient&,
                                             BWController& controller) {
    ResetMoneyAndTime(model.GeneralModel);
    RebuildFixedTrack(model, controller);
    const int colorStations = RestartProductions(model, controller);
    DropEmptyQuests(model.LevelObjectsModel);

    // The challenges come second, so that the starting engines do not count as bought.
    RefillDepot(model, controller);
    ChallengesUpdater::Initialize(model);

    // The slowed cells and close calls are not part of the model, so they would otherwise carry
    // over from the level played before.
    TrainsUpdater::SlowedCells.clear();
    TrainCollisions::ForgetCloseCalls();
    ElectricityUpdater::RecalculateEnergized();
    PrimeColorTrains(model.ColorTrainsModel, colorStations);
}

}
