/*
 * Sends the depot's next working train out from a production with as many wagons as stock and
 * engine allow. HandleAction finds the train, the production's parameters and the engine, and
 * gives up before touching the stock if one is lacking. TakeLoad then removes the goods in the way
 * the production's mechanics ask, the trains updater launches the train, production starts again,
 * and the depot moves on to its next train.
 */
#include "simulation/handlers/DispatchTrainActionHandler.h"

#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/rules/TrainModelUtils.h"
#include "simulation/BWController.h"
#include "simulation/color_trains/ColorTrainsUpdater.h"
#include "simulation/productions/ProductionsUpdater.h"
#include "simulation/trains/TrainsUpdater.h"

#include <algorithm>

namespace Branwick::inline Server {

namespace {

using Mechanics = ProductionObjectSpecialMechanics;

// What the train carries. The reward coefficient stays plain except for a colour station's train.
struct Load {
    ResourceType Resource;
    int Vagons;
    int RewardCoefficient = ColorTrainsModel::PlainRewardCoefficient;
};

// Never negative, whatever a level file holds: to the trains updater that would mean a full load.
int AtMost(int available, int capacity) {
    return std::max(0, std::min(available, capacity));
}

// With 7 produced and room for 5 it returns 5 and leaves 2. A negative stock gives 0 and is left
// unchanged.
int TakeProduced(ProductionModel& production, int capacity) {
    const int count = AtMost(production.ProducedResources.V(), capacity);
    production.ProducedResources.SetV(production.ProducedResources.V() - count);
    return count;
}

// Takes up to capacity units of one resource out of a list that holds several kinds. From A, B, A,
// C with capacity 2 it takes both A and leaves C, B: the order is not kept.
int TakeFromMixedStore(ListModelProperty<ResourceType>& store, ResourceType resource, int capacity) {
    int count = 0;
    for (int i = store.Count() - 1; i >= 0 && count < capacity; --i) {
        if (store[i] != resource)
            continue;
        // The last entry fills the gap, which avoids shifting the rest. Walking from the end makes
        // this right, for the entry moved here has already been looked at.
        store.SetAt(i, store[store.Count() - 1]);
        store.RemoveAt(store.Count() - 1);
        ++count;
    }
    return count;
}

// Changes the stock as it counts, so it must run just once per dispatch and after every check has
// passed.
Load TakeLoad(BWModel& model, ProductionModel& production, Mechanics mechanics, int capacity) {
    const ResourceType resource = production.ProducingResource.V();
    if (mechanics == Mechanics::Decompositor)
        return {resource, TakeFromMixedStore(production.StoredProducedResources, resource, capacity)};

    const int produced = TakeProduced(production, capacity);
    // A market's wagons are counted from StoreSize, which is read here but not reduced.
    if (mechanics == Mechanics::Market)
        return {resource, AtMost(production.StoreSize.V(), capacity)};
    if (mechanics != Mechanics::ColorStation)
        return {resource, produced};

    // Needs a stored colour, which HandleAction has made sure of. The colour replaces the produced
    // resource, and the train leaves with full capacity.
    const ResourceType color = production.StoredResources[0];
    production.StoredResources.Clear();
    model.ColorTrainsModel.ForcedProduction.SetV("");
    return {color, capacity, ColorTrainsUpdater::GetCoefficient(model, resource, color)};
}

// May change the depot: a broken next train is replaced by the one NextTrainId names. A negative
// id means there is none, and gives null.
const TrainModel* NextWorkingTrain(TrainsModel& depot) {
    if (const TrainModel* next = depot.Trains.Find(depot.NextTrain.V()); next && next->IsBroken.V())
        depot.NextTrain.SetV(TrainModelUtils::NextTrainId(depot, depot.NextTrain.V(), false));
    return depot.NextTrain.V() < 0 ? nullptr : depot.Trains.Find(depot.NextTrain.V());
}

}

void DispatchTrainActionHandler::HandleAction(BWModel& model, const DispatchTrainAction& action, BWClient&,
                                              BWController& controller) {
    TrainsModel& depot = model.TrainsModel;
    const TrainModel* train = NextWorkingTrain(depot);
    if (!train)
        return;

    ProductionModel& production = model.LevelObjectsModel.Productions[action.ProductionId];
    const auto* parameters = ProductionModelUtils::FindParameters(model, controller, action.ProductionId);
    const auto* engine = controller.Configuration.FindEngine(train->Engine.PrefabId.V());
    if (!parameters || !engine)
        return;

    // The forced dispatch may have taken a station's colour between the player's tap and now.
    if (parameters->SpecialMechanics == Mechanics::ColorStation && production.StoredResources.IsEmpty())
        return;

    // Read after NextWorkingTrain, which may have changed it, and kept because the last line
    // counts on from the train just sent.
    const int trainId = depot.NextTrain.V();
    production.Blocked.SetV(true);
    const Load load = TakeLoad(model, production, parameters->SpecialMechanics,
                               controller.Configuration.Settings.GetMaxVagons(*engine));
    TrainsUpdater::DispatchTrain(model, controller, action.ProductionId, trainId, load.Resource, load.Vagons,
                                 load.RewardCoefficient);
    // Follows TakeLoad, so that production restarts with the load already gone from the stock.
    ProductionsUpdater::StartProduction(production, *parameters, model, controller, action.ProductionId);
    depot.NextTrain.SetV(TrainModelUtils::NextTrainId(depot, trainId, false));
}

}
