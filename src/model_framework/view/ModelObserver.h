// The client side of a model of type TModel. It reads the controller's own model, never a copy.
#pragma once

#include "model_framework/view/IModelObserver.h"

namespace Branwick::inline Mirrorcast {

template <class TModel>
class ModelObserver final : public IModelObserver {
public:
    // Made before the controller: it leaves the model detached, for the controller to attach.
    ModelObserver(TModel& initialModel, CreateReplica createReplica, DestroyReplica destroyReplica)
        : IModelObserver(initialModel, std::move(createReplica), std::move(destroyReplica)) {}

    TModel& Model() const { return static_cast<TModel&>(IModelObserver::Model()); }

    void ModelChanged(IModel& model, const ModelEvents& modelEvents) override {
        IModelObserver::ModelChanged(dynamic_cast<TModel&>(model), modelEvents);
    }
};

}  // namespace Branwick::inline Mirrorcast
