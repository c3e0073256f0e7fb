// The run state of a production or station. Special stations give some fields a meaning of their own: StoreSize is a
// toll or a start time, TimeToProduce a market's price.
#pragma once

#include "game_state/parameters/ProductionObjectParameters.h"
#include "model_framework/Mirrorcast.h"

namespace Branwick::inline Shared {

class ProductionModel : public ComplexModelProperty {
public:
    MODEL_RECORD(ProductionModel);

    ModelProperty<float> MODEL_FIELD(ProductionTime);  // seconds into the current run
    ModelProperty<bool> MODEL_FIELD(IsProducing);
    ModelProperty<int> MODEL_FIELD(ProducedResources);
    ListModelProperty<ResourceType> MODEL_FIELD(StoredProducedResources);  // when there are several outputs
    ListModelProperty<ResourceType> MODEL_FIELD(StoredResources);          // delivered inputs
    ModelProperty<int> MODEL_FIELD(TimeToProduce, 10);
    ModelProperty<bool> MODEL_FIELD(Incomplete);  // not built yet
    ModelProperty<int> MODEL_FIELD(BuildPrice);
    ModelProperty<bool> MODEL_FIELD(Blocked);  // a train occupies the exit
    ModelProperty<int> MODEL_FIELD(StoreSize, 10);
    ModelProperty<ResourceType> MODEL_FIELD(ProducingResource);
    ListModelProperty<ResourceType> MODEL_FIELD(ProducingResources);  // the outputs to choose from
    ModelProperty<bool> MODEL_FIELD(CustomResouceProduced);
    ModelProperty<bool> MODEL_FIELD(IsEnergized);
    ListModelProperty<ResourceType> MODEL_FIELD(RequiredResources);

    ProductionModel();  // for the reader
    explicit ProductionModel(const ProductionObjectParameters& parameters);

    void Set(const ProductionModel& other);
};

}
