/*
 * Moves the productions through their cycles: a start checks the inputs and the room, time
 * accumulates, and the end consumes inputs, delivers output and tries to start again. Productions
 * of electricity are updated first, so that consumers see the power state of the same frame.
 * Starting and finishing such a production triggers a recalculation of power. A customs differs in
 * that its running state also decides whether track lies across its barrier.
 */
#include "simulation/productions/ProductionsUpdater.h"

#include "game_state/LevelHost.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "simulation/BWController.h"
#include "simulation/electricity/ElectricityUpdater.h"
#include "simulation/trains/TrainsUpdater.h"

#include <algorithm>

namespace Branwick::inline Server {

namespace {

using Mechanics = ProductionObjectSpecialMechanics;
using Resources = ListModelProperty<ResourceType>;

constexpr float MarketCycle = 0.2f;  // seconds
// A plant runs a little longer than its nominal time, so that a consumer with the same time gets to finish.
constexpr float PowerPlantOverrun = 0.5f;

int Amount(const Resources& resources, ResourceType kind) {
    return int(std::ranges::count(resources.Value(), kind));
}

bool ProducesElectricity(const ProductionModel& production) {
    return production.ProducingResource.V() == ResourceType::Electricity;
}

// Power matters only to a recipe that names Electricity.
bool LacksPower(const ProductionModel& production) {
    return !production.IsEnergized.V() && production.RequiredResources.Contains(ResourceType::Electricity);
}

// One Electricity in the recipe is power, not a unit to deliver; any further one needs a unit of some kind.
bool HasInputs(const ProductionModel& production) {
    const Resources& required = production.RequiredResources;
    const int units = required.Count() - (required.Contains(ResourceType::Electricity) ? 1 : 0);
    // The total is checked separately because the test per kind skips Electricity. A recipe of two
    // Electricity and one Money needs two stored units, at least one of them Money.
    if (production.StoredResources.Count() < units)
        return false;
    return std::ranges::all_of(required.Value(), [&](ResourceType kind) {
        return kind == ResourceType::Electricity ||
               Amount(production.StoredResources, kind) >= Amount(production.RequiredResources, kind);
    });
}

// The limit applies to each kind on its own, not to their sum.
bool HasRoomFor(const ProductionModel& production, ResourceType output) {
    return Amount(production.StoredProducedResources, output) < production.StoreSize.V();
}

bool HasRoomForEveryOutput(const ProductionModel& production) {
    return std::ranges::all_of(production.ProducingResources.Value(),
                               [&](ResourceType kind) { return HasRoomFor(production, kind); });
}

// What is left is grouped in the order of the recipe; anything the recipe does not name is dropped.
void ConsumeInputs(ProductionModel& production) {
    const Resources& required = production.RequiredResources;
    std::vector<ResourceType> left;
    for (int i = 0; i < required.Count(); ++i) {
        const ResourceType kind = required[i];
        // Handles a kind at its first place in the recipe only, or its surplus would be added
        // again for each repeat.
        if (kind == ResourceType::Electricity || required.IndexOf(kind) != i)
            continue;
        // A recipe A, A, B with a stock of A, A, A, B leaves one A. The lower bound of 0 matters
        // because a negative surplus would turn into a huge count when cast.
        const int surplus = Amount(production.StoredResources, kind) - Amount(required, kind);
        left.insert(left.end(), std::size_t(std::max(surplus, 0)), kind);
    }
    production.StoredResources.SetValue(std::move(left));
}

void PayOut(BWModel& model, const BWController& controller, const std::string& productionId) {
    const int amount = controller.Configuration.Settings.GetReward(ResourceType::Money);
    model.GeneralModel.AddMoney(amount);
    LevelHost::Current().ShowFundsChangeAboveLevelObject(amount, productionId);
}

void StoreOutput(ProductionModel& production) {
    // A production with a single output uses a plain counter, capped at the store size: 9 of 10
    // becomes 10, and 10 stays 10.
    if (production.ProducingResources.IsEmpty()) {
        const int produced = production.ProducedResources.V();
        const int room = production.StoreSize.V();
        production.ProducedResources.SetV(produced < room ? produced + 1 : room);
    }
    // With a list of outputs, a kind that is full is skipped while the others are still stored.
    for (const ResourceType kind : production.ProducingResources.Value())
        if (HasRoomFor(production, kind))
            production.StoredProducedResources.Add(kind);
}

// A plant with a nominal time of 5 runs for 5.5 seconds, while a market ignores its nominal time
// here.
float CycleLength(const ProductionModel& production, const ProductionObjectParameters& parameters) {
    if (parameters.SpecialMechanics == Mechanics::Market)
        return MarketCycle;
    return float(production.TimeToProduce.V()) + (ProducesElectricity(production) ? PowerPlantOverrun : 0);
}

// Returns whether the cycle is over.
bool AdvanceCycle(ProductionModel& production, const ProductionObjectParameters& parameters, float step) {
    // A loss of power freezes the cycle without losing the progress made.
    if (!LacksPower(production))
        production.ProductionTime.SetV(production.ProductionTime.V() + step);
    // A nominal time below 1 means that the cycle never ends, and that holds for a market as well.
    return production.ProductionTime.V() >= CycleLength(production, parameters) && production.TimeToProduce.V() >= 1;
}

// An electric customs has no cycle: it is open while it has power.
void FollowPower(BWModel& model, BWController& controller, ProductionModel& customs, const std::string& id) {
    // Acts only when the power state changes, so the barrier's track is not rewritten each frame.
    if (customs.IsProducing.V() == customs.IsEnergized.V())
        return;
    customs.IsProducing.SetV(customs.IsEnergized.V());
    ProductionsUpdater::ChangeCustomsRailways(model, controller, customs.IsProducing.V(), id);
}

// Takes one production a step further. An id without a production or parameters is skipped.
void Advance(BWModel& model, BWController& controller, const std::string& id, float step) {
    ProductionModel* production = model.LevelObjectsModel.Productions.Find(id);
    const ProductionObjectParameters* parameters = ProductionModelUtils::FindParameters(model, controller, id);
    if (!production || !parameters)
        return;

    if (parameters->SpecialMechanics == Mechanics::Customs && ProducesElectricity(*production)) {
        FollowPower(model, controller, *production, id);
    } else if (!production->IsProducing.V()) {
        // Only time-based productions are polled while idle. Others stay idle until
        // StartProduction is called for them.
        if (parameters->TimeBasedProduction)
            ProductionsUpdater::StartProduction(*production, *parameters, model, controller, id);
    } else if (AdvanceCycle(*production, *parameters, step)) {
        ProductionsUpdater::Produce(id, *production, *parameters, model, controller);
        // The next cycle begins in the same step but from 0, so any time beyond the end of the
        // last one is dropped.
        ProductionsUpdater::StartProduction(*production, *parameters, model, controller, id);
        // Needed even if the plant did not restart: StartProduction recalculates only on a
        // successful start.
        if (ProducesElectricity(*production))
            ElectricityUpdater::RecalculateEnergized();
    }
}

bool IsAnyProducing(const LevelObjectsModel& objects) {
    for (const ProductionModel& production : objects.Productions.Values())
        if (production.IsProducing.V())
            return true;
    return false;
}

}

void ProductionsUpdater::UpdateModel(BWModel& model, BWController& controller, float dt) {
    if (!model.GeneralModel.IsPaused.V()) {
        RefreshSortedKeys(model.LevelObjectsModel);
        // The game speed scales the step, so at speed 2 a frame of 0.02 seconds counts as 0.04.
        for (const std::string& id : _sortedKeys)
            Advance(model, controller, id, model.GeneralModel.Speed.V() * dt);
    }

    // Checked during a pause too. Once true, the statistic is not set back here.
    if (!UserStat::AllProductionIdle)
        UserStat::AllProductionIdle = !IsAnyProducing(model.LevelObjectsModel);
}

void ProductionsUpdater::RefreshSortedKeys(const LevelObjectsModel& objects) {
    const auto& productions = objects.Productions;
    const auto isPresent = [&](const std::string& id) { return productions.ContainsKey(id); };
    // Equal counts alone would miss one production being removed and another added between frames.
    // Since keys are unique, an equal count with all of them present means the same set.
    if (std::ssize(_sortedKeys) == productions.Count() && std::ranges::all_of(_sortedKeys, isPresent))
        return;

    _sortedKeys = productions.Keys();
    // Puts electricity first and otherwise keeps the order of the keys.
    std::stable_partition(_sortedKeys.begin(), _sortedKeys.end(),
                          [&](const std::string& id) { return ProducesElectricity(productions[id]); });
}

void ProductionsUpdater::StartProduction(ProductionModel& productionModel, const ProductionObjectParameters& parameters,
                                         BWModel& model, BWController& controller, const std::string& productionId) {
    // Calling this for a running or incomplete production is harmless: its cycle is left
    // untouched.
    if (!productionModel.IsProducing.V() && !productionModel.Incomplete.V() &&
        CanProduce(model, productionModel, parameters)) {
        productionModel.IsProducing.SetV(true);
        productionModel.ProductionTime.SetV(0);
        if (ProducesElectricity(productionModel))
            ElectricityUpdater::RecalculateEnergized();
    }

    // Runs whether or not a cycle has started, so a customs that has run out of stock is closed
    // here. An electric one is left to FollowPower.
    if (parameters.SpecialMechanics == Mechanics::Customs && !ProducesElectricity(productionModel))
        ChangeCustomsRailways(model, controller, productionModel.IsProducing.V(), productionId);
}

bool ProductionsUpdater::CanProduce(const BWModel& model, const ProductionModel& productionModel,
                                    const ProductionObjectParameters& parameters) {
    // Here StoreSize is the level time at which the production wakes up.
    if (parameters.TimeBasedProduction)
        return model.GeneralModel.LevelTime() > float(productionModel.StoreSize.V());

    const bool hasRoom = productionModel.ProducedResources.V() < productionModel.StoreSize.V();
    // The kinds answered with false have no cycle of their own and are never started here.
    switch (parameters.SpecialMechanics) {
        case Mechanics::ExplodingMountain:
        case Mechanics::PaidDrivethrough:
        case Mechanics::OneWayDrivethrough:
        case Mechanics::EmbargoStation:
        case Mechanics::ColorStation:
        case Mechanics::Warehouse: return false;
        // Starts only when the count has dropped to zero; the end of the cycle fills it up again.
        case Mechanics::CountedDrivethrough: return productionModel.ProducedResources.V() == 0;
        case Mechanics::Market: return hasRoom;
        // Any stored unit will do, since a customs does not compare its stock with a recipe.
        case Mechanics::Customs: return hasRoom && !productionModel.StoredResources.IsEmpty();
        case Mechanics::Decompositor:
            // Requires room for all outputs up front, so that at the start of a cycle none is
            // already full.
            return hasRoom && HasRoomForEveryOutput(productionModel) && HasInputs(productionModel);
        default: return hasRoom && HasInputs(productionModel);
    }
}

// Ends a cycle: hands out what it yields and leaves the production idle. Starting the next one is
// up to the caller.
void ProductionsUpdater::Produce(const std::string& productionId, ProductionModel& productionModel,
                                 const ProductionObjectParameters& parameters, BWModel& model,
                                 BWController& controller) {
    const ResourceType kind = productionModel.ProducingResource.V();

    if (parameters.TimeBasedProduction) {
        if (kind == ResourceType::Money)
            PayOut(model, controller, productionId);
        else
            TrainsUpdater::DispatchTrain(model, controller, productionId, TrainsUpdater::NewSpecialTrain, kind,
                                         TrainsUpdater::FullLoad, TrainsUpdater::NeutralCoefficient);
    } else if (parameters.SpecialMechanics == Mechanics::Customs) {
        // Returns before the reset at the end, because for an electric customs IsProducing mirrors
        // its power and is kept by FollowPower.
        if (kind == ResourceType::Electricity)
            return;
        // One cycle uses up one unit, taken from the end of the stock.
        if (Resources& stored = productionModel.StoredResources; !stored.IsEmpty())
            stored.RemoveAt(stored.Count() - 1);
    } else {
        // The counter goes straight to the store size and no inputs are consumed. StoreOutput
        // below then finds it full and keeps it there.
        if (parameters.SpecialMechanics == Mechanics::CountedDrivethrough)
            productionModel.ProducedResources.SetV(productionModel.StoreSize.V());
        else
            ConsumeInputs(productionModel);

        // Money is paid out at once and Electricity leaves no stock; other kinds go to the store.
        if (kind == ResourceType::Money)
            PayOut(model, controller, productionId);
        else if (kind != ResourceType::Electricity)
            StoreOutput(productionModel);
    }

    // Must be cleared, or StartProduction would take the production as still running and refuse
    // the next cycle.
    productionModel.IsProducing.SetV(false);
    productionModel.ProductionTime.SetV(0);
}

}
