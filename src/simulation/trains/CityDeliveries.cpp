// The cities' side of a delivery: their quests, their growth, and the victory when no quest is left.
#include "game_state/GameCaches.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "platform/core/Numbers.h"
#include "simulation/BWController.h"
#include "simulation/challenges/ChallengesUpdater.h"
#include "simulation/color_trains/ColorTrainsUpdater.h"
#include "simulation/trains/TrainsUpdater.h"

#include <algorithm>
#include <unordered_set>

namespace Branwick::inline Server {

namespace {

// In cells, along each axis, from footprint to footprint.
constexpr int StationReach = 2;

// Pairs two records that share an id. Both are references into the model, so changes made through
// them land there directly, and they hold only as long as the collections keep those entries.
struct NearbyCity {
    CityModel& City;
    LevelObjectModel& Object;
};

// An object without parameters gets an empty footprint, so as a station it reaches no city and as
// a city it is never in reach.
std::vector<Vector2I> Footprint(const BWModel& model, const BWController& controller, const LevelObjectModel& object) {
    const LevelObjectParameters* const parameters = object.GetParameters(controller);
    return parameters ? LevelObjectModelUtils::GetAffectedCells(object, *parameters, model.TerrainModel)
                      : std::vector<Vector2I>();
}

std::vector<NearbyCity> CitiesNear(BWModel& model, const BWController& controller, const LevelObjectModel& station) {
    // The reach is a square, so diagonals count in full: from a station cell at (10, 10), a city
    // cell at (12, 12) is in reach and one at (13, 10) is not.
    std::unordered_set<Vector2I> inReach;
    for (const Vector2I cell : Footprint(model, controller, station))
        for (int y = -StationReach; y <= StationReach; ++y)
            for (int x = -StationReach; x <= StationReach; ++x)
                inReach.insert(cell + Vector2I(x, y));

    std::vector<NearbyCity> cities;
    for (const auto& [id, city] : model.LevelObjectsModel.Cities) {
        LevelObjectModel* const object = model.LevelObjectsModel.Objects.Find(id);
        if (object && std::ranges::any_of(Footprint(model, controller, *object),
                                          [&](Vector2I cell) { return inReach.contains(cell); }))
            cities.push_back({city, *object});
    }
    return cities;
}

// Gives a city up to the offered number of cars for its first quest, and returns how many it took.
int ServeQuest(BWController& controller, const NearbyCity& taker, int offered) {
    // The caller must have checked that a quest exists. This is a copy, because the entry itself
    // is replaced or removed below.
    const CityQuest quest = taker.City.Quests[0];
    const int wanted = std::max(quest.Count, 0);
    // With 5 wanted, an offer of 3 leaves a quest for 2 and returns 3. An offer of 8 removes the
    // quest and returns 5, so the other 3 can go to the next city.
    if (offered < wanted) {
        taker.City.Quests.SetAt(0, {quest.ResourceType, wanted - offered});
        return offered;
    }

    taker.City.Quests.RemoveAt(0);
    const CityObjectParameters* const growth = controller.Configuration.FindCity(taker.Object.PrefabId.V());
    if (growth && growth->UpgadeWithQuestDone)
        TrainsUpdater::UpgradeCity(controller, taker.Object);
    return wanted;
}

// Growth by money is for cities that do not grow by quests. One call gives at most one upgrade and
// keeps the remainder: funds of 90 plus 30 against a cost of 100 leave 20. The cost is that of the
// stage before the upgrade, as it was looked up first. When no further stage exists, UpgradeCity
// returns false and the money stays.
void AddFunds(BWController& controller, const NearbyCity& nearby, int amount) {
    const CityObjectParameters* const growth = controller.Configuration.FindCity(nearby.Object.PrefabId.V());
    if (!growth)
        return;

    ModelProperty<int>& funds = nearby.City.Funds;
    funds.SetV(WrappingAdd(funds.V(), amount));
    if (!growth->UpgadeWithQuestDone && funds.V() >= growth->UpgradeCost &&
        TrainsUpdater::UpgradeCity(controller, nearby.Object))
        funds.SetV(WrappingSubtract(funds.V(), growth->UpgradeCost));
}

bool HasQuestsLeft(const BWModel& model) {
    return std::ranges::any_of(model.LevelObjectsModel.Cities.Values(),
                               [](const CityModel& city) { return !city.Quests.IsEmpty(); });
}

// A colour train may be still unscheduled, waiting as cargo at a ColorStation, or under way, and
// any of these holds victory back. A limit of zero or less does not.
bool HasColorTrainsLeft(const BWModel& model, const BWController& controller) {
    const ColorTrainsModel& colors = model.ColorTrainsModel;
    if (colors.Limit.V() <= 0)
        return false;
    if (colors.TrainsScheduled.V() < colors.Limit.V())
        return true;

    for (const auto& [id, production] : model.LevelObjectsModel.Productions) {
        const ProductionObjectParameters* parameters = ProductionModelUtils::FindParameters(model, controller, id);
        if (parameters && parameters->SpecialMechanics == ProductionObjectSpecialMechanics::ColorStation &&
            !production.StoredResources.IsEmpty())
            return true;
    }
    return std::ranges::any_of(model.TrainsModel.Trains.Values(), [](const TrainModel& train) {
        return train.Engine.IsDispatched.V() && ColorTrainsUpdater::IsColoredResource(train.ResourceType.V());
    });
}

}

bool TrainsUpdater::AddResourcesToCities(BWModel& model, BWController& controller,
                                         const LevelObjectModel& productionLevelObject, const TrainModel& trainModel) {
    const std::vector<NearbyCity> cities = CitiesNear(model, controller, productionLevelObject);
    const int load = trainModel.RewardedVagonsCount.V();
    int delivered = 0;
    // Kept apart from the count, because a quest for zero cars takes the train without unloading
    // any.
    bool taken = false;
    for (const NearbyCity& nearby : cities) {
        if (nearby.City.Quests.IsEmpty() || nearby.City.Quests[0].ResourceType != trainModel.ResourceType.V())
            continue;
        taken = true;
        delivered += ServeQuest(controller, nearby, load - delivered);
        if (delivered == load)
            break;
    }

    if (taken) {
        const int paid = PayForDeliver(controller, model, trainModel, delivered, productionLevelObject.Id.V());
        ChallengesUpdater::TriggerEvent(model, ChallengeEventType::TrainDelivered, 1);
        // Every city in reach gets the full sum, not a share, even if it had no quest for this
        // cargo.
        for (const NearbyCity& nearby : cities)
            AddFunds(controller, nearby, paid);
    }
    // The train still counts as dispatched here. With coloured cargo it can hold back the victory
    // itself, so Arrival::Deliver checks again once the train has left the field.
    CheckVictory(model, controller);
    return taken;
}

bool TrainsUpdater::UpgradeCity(BWController& controller, LevelObjectModel& levelObject) {
    const SynchronizeObjectParametersAction& configuration = controller.Configuration;
    const auto upgrade = configuration.CityUpgrades.find(levelObject.PrefabId.V());
    if (upgrade == configuration.CityUpgrades.end())
        return false;

    const TerrainModel& terrain = controller.Model().TerrainModel;
    const LevelObjectParameters& before = configuration.LevelObjectParameters.at(upgrade->first);
    const LevelObjectParameters& after = configuration.LevelObjectParameters.at(upgrade->second);
    // The old cells must be freed while the object still has its old place. Those that the new
    // footprint covers too are blocked again below.
    for (const int cell : LevelObjectModelUtils::GetAffectedCellIndices(levelObject, before, terrain))
        GameCaches::SetBuildable(cell);

    // The city stays centred where it was; half a cell of offset takes up an odd difference in size.
    const Vector2I shrinkage(before.Width - after.Width, before.Height - after.Height);
    levelObject.SetPrefabId(upgrade->second);
    // Growing from 2 to 3 cells gives -1: the cell stays, as -1 / 2 is 0, and the offset moves by
    // -0.5. Growing from 2 to 4 gives -2: the cell moves by -1 and the offset stays.
    levelObject.Cell.SetV(levelObject.Cell.V() + shrinkage / 2);
    levelObject.Offset.SetV(levelObject.Offset.V() + Vec3(shrinkage.X % 2, 0, shrinkage.Y % 2) * 0.5f);

    for (const int cell : LevelObjectModelUtils::GetAffectedCellIndices(levelObject, after, terrain))
        GameCaches::SetNotBuildable(cell);
    return true;
}

// May be called after any delivery: once the level is won it returns at once, so the game is
// paused at the moment of winning and not again by later deliveries.
void TrainsUpdater::CheckVictory(BWModel& model, BWController& controller) {
    if (model.GeneralModel.Won.V() || HasQuestsLeft(model) || HasColorTrainsLeft(model, controller))
        return;
    model.GeneralModel.Won.SetV(true);
    model.GeneralModel.IsPaused.SetV(true);
}

}
