/*
 * Sets up a production from its template and merges one production's state into another, with its
 * lists going through SetList entry by entry.
 */
#include "game_state/model/ProductionModel.h"

#include "game_state/model/Merge.h"

namespace Branwick::inline Shared {

ProductionModel::ProductionModel() = default;

ProductionModel::ProductionModel(const ProductionObjectParameters& parameters) {
    // Only the required resources come from the parameters; the rest keeps its defaults, such as a
    // StoreSize of 10.
    RequiredResources.SetValue(parameters.RequiredResources);
}

void ProductionModel::Set(const ProductionModel& other) {
    ProductionTime.Set(other.ProductionTime);
    IsProducing.Set(other.IsProducing);
    ProducedResources.Set(other.ProducedResources);
    // Going from three entries to two overwrites the first two and removes the last.
    SetList(StoredProducedResources, other.StoredProducedResources);
    SetList(StoredResources, other.StoredResources);
    TimeToProduce.Set(other.TimeToProduce);
    Incomplete.Set(other.Incomplete);
    BuildPrice.Set(other.BuildPrice);
    Blocked.Set(other.Blocked);
    StoreSize.Set(other.StoreSize);
    ProducingResource.Set(other.ProducingResource);
    SetList(ProducingResources, other.ProducingResources);
    CustomResouceProduced.Set(other.CustomResouceProduced);
    IsEnergized.Set(other.IsEnergized);
    SetList(RequiredResources, other.RequiredResources);
}

}
