// What the observer calls on the presentation side.
#pragma once

#include "model_framework/Forward.h"

#include <functional>
#include <stdexcept>

namespace Branwick::inline Mirrorcast {

class IModelEvent;

// Registered under one path, it hears every change of that property and of anything below it.
class IPropertyView {
public:
    virtual ~IPropertyView() = default;
    virtual void PropertyChanged(IModelProperty& property, IModel& model) = 0;
};

// Made by the observer for one property. The property stays in memory until after ReplicaRemoved.
class IReplicaView : public IPropertyView {
public:
    virtual void ReplicaAdded(IModelProperty& property, IModel& model) = 0;
    virtual void ReplicaRemoved(IModel& model) = 0;
};

class IIModelEventReceiver {
public:
    virtual ~IIModelEventReceiver() = default;
    virtual void ModelEventReceived(const IModelEvent& modelEvent, IModel& model) = 0;
};

// Lets an owner listen to one path through a typed handler. A property of another type throws std::bad_cast.
template <class TModel, class TProperty>
class PropertyView final : public IPropertyView {
public:
    using ObservedPropertyChanged = std::function<void(TProperty&, TModel&)>;

    explicit PropertyView(ObservedPropertyChanged changeHandler) : _changeHandler(std::move(changeHandler)) {
        if (!_changeHandler)
            throw std::invalid_argument("changeHandler");
    }

    void PropertyChanged(IModelProperty& property, IModel& model) override {
        _changeHandler(dynamic_cast<TProperty&>(property), dynamic_cast<TModel&>(model));
    }

private:
    ObservedPropertyChanged _changeHandler;
};

}  // namespace Branwick::inline Mirrorcast
