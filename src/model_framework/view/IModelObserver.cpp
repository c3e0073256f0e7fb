#include "model_framework/view/IModelObserver.h"

#include "model_framework/model/Model.h"

#include <algorithm>
#include <stdexcept>

namespace Branwick::inline Mirrorcast {

namespace {

template <class Map, class Key, class Listener>
void RemoveFirst(Map& lists, const Key& key, Listener* listener) {
    if (const auto list = lists.find(key); list != lists.end())
        if (const auto found = std::ranges::find(list->second, listener); found != list->second.end())
            list->second.erase(found);
}

// Calls the listeners the list has now, except those that an earlier one removes.
template <class Map, class Key>
void CallEach(const Map& lists, const Key& key, auto call) {
    const auto found = lists.find(key);
    if (found == lists.end())
        return;
    const auto& current = found->second;
    for (auto* listener : std::vector(current))
        if (std::ranges::find(current, listener) != current.end())
            call(*listener);
}

// The nearest record at or above the property that a list or dictionary could let go of.
std::shared_ptr<const void> RemovableOwner(IModelProperty& property) {
    for (IModelProperty* node = &property; node && node != node->Container(); node = node->Container())
        if (auto* record = dynamic_cast<ComplexModelProperty*>(node))
            if (auto shared = record->weak_from_this().lock())
                return shared;
    return nullptr;
}

}  // namespace

IModelObserver::IModelObserver(IModel& initialModel, CreateReplica createReplica, DestroyReplica destroyReplica)
    : _createReplica(std::move(createReplica)), _destroyReplica(std::move(destroyReplica)), _model(&initialModel) {
    if (!_createReplica)
        throw std::invalid_argument("createReplica");
    if (!_destroyReplica)
        throw std::invalid_argument("destroyReplica");
    _model->SetContainer(nullptr, "", nullptr);
}

void IModelObserver::AddPropertyView(const std::string& propertyName, IPropertyView& propertyView) {
    _propertyViews[propertyName].push_back(&propertyView);
}

void IModelObserver::RemovePropertyView(const std::string& propertyName, IPropertyView& propertyView) {
    RemoveFirst(_propertyViews, propertyName, &propertyView);
}

void IModelObserver::SetReplicaInfo(std::type_index propertyType, std::any replicaInfo) {
    if (!replicaInfo.has_value())
        throw std::invalid_argument("replicaInfo");
    _replicaInfos.insert_or_assign(propertyType, std::move(replicaInfo));
}

void IModelObserver::RemoveReceiver(std::type_index eventType, IIModelEventReceiver& receiver) {
    RemoveFirst(_modelEventRecievers, eventType, &receiver);
}

void IModelObserver::ModelChanged(IModel& model, const ModelEvents& modelEvents) {
    _model = &model;

    // A view may open a window of its own, which empties the model's sets: the batch is worked from copies.
    const IModel::RemovedNodesHold hold(model);
    std::vector<std::pair<std::string, bool>> added;
    for (const std::string& path : model.AddedProperties())
        added.emplace_back(path, model.RemovedProperties().Contains(path));
    const std::vector changed = model.ChangedProperties();
    const std::vector<std::string> removed(model.RemovedProperties().begin(), model.RemovedProperties().end());

    DeliverEvents(modelEvents);
    for (const auto& [path, wasRemoved] : added)
        AddReplica(path, wasRemoved);
    for (IModelProperty* property : changed)
        NotifyViews(*property);
    for (const std::string& path : removed)
        if (IsOutdated(path))
            RemoveProperty(path);
}

void IModelObserver::DeliverEvents(ModelEvents modelEvents) {
    for (const auto& pointer : modelEvents) {
        const IModelEvent& modelEvent = *pointer;
        CallEach(_modelEventRecievers, std::type_index(typeid(modelEvent)),
                 [&](IIModelEventReceiver& receiver) { receiver.ModelEventReceived(modelEvent, *_model); });
    }
}

void IModelObserver::AddReplica(const std::string& path, bool wasRemoved) {
    // Level files carry added paths of their own, which may lead nowhere or spell a real path another way.
    IModelProperty* const property = _model->TryFindProperty(path);
    if (!property || property->Name() != path)
        return;
    const auto info = _replicaInfos.find(typeid(*property));
    if (info == _replicaInfos.end())
        return;

    if (wasRemoved || IsOutdated(path))
        RemoveProperty(path);
    if (_replicaInstances.contains(path))
        return;

    IReplicaView* const replica = _createReplica(info->second);
    if (!replica)
        throw std::invalid_argument("propertyView");
    AddPropertyView(path, *replica);
    _replicaInstances.emplace(path, Replica{replica, property, RemovableOwner(*property)});
    replica->ReplicaAdded(*property, *_model);
}

void IModelObserver::NotifyViews(IModelProperty& property) {
    // Once another node has taken a removed one's path, the views there are the newcomer's.
    if (!property.Root() && _model->Root() && _model->TryFindProperty(property.Name()))
        return;
    CallEach(_propertyViews, property.Name(), [&](IPropertyView& view) { view.PropertyChanged(property, *_model); });
}

// Whether the path has a replica whose property is no longer the one attached there.
bool IModelObserver::IsOutdated(const std::string& path) const {
    const auto found = _replicaInstances.find(path);
    return found != _replicaInstances.end() &&
           (!_model->Root() || _model->TryFindProperty(path) != found->second.Property);
}

void IModelObserver::RemoveProperty(const std::string& path) {
    const auto entry = _replicaInstances.extract(path);
    if (!entry)
        return;
    IReplicaView& replica = *entry.mapped().View;
    RemovePropertyView(path, replica);
    replica.ReplicaRemoved(*_model);
    _destroyReplica(replica);
}

}  // namespace Branwick::inline Mirrorcast
