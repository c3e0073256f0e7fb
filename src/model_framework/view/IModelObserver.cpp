#include "model_framework/view/IModelObserver.h"

#include "model_framework/model/Model.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <span>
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
template <class Listener>
void CallEachOf(const std::vector<Listener*>& current, auto call) {
    // Most paths have one or two views: those are held without a fresh block of memory.
    constexpr std::size_t Held = 4;
    std::array<Listener*, Held> held{};
    std::vector<Listener*> many;
    std::span<Listener*> listeners;
    if (current.size() <= Held) {
        std::ranges::copy(current, held.begin());
        listeners = std::span(held).first(current.size());
    } else {
        many = current;
        listeners = many;
    }
    for (Listener* listener : listeners)
        if (listeners.size() == 1 || std::ranges::find(current, listener) != current.end())
            call(*listener);
}

template <class Map, class Key>
void CallEach(const Map& lists, const Key& key, auto call) {
    if (const auto found = lists.find(key); found != lists.end())
        CallEachOf(found->second, call);
}

std::uint32_t NextObserverId() {
    static std::atomic<std::uint32_t> last = 0;
    return ++last;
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
    : _createReplica(std::move(createReplica)),
      _destroyReplica(std::move(destroyReplica)),
      _model(&initialModel),
      _id(NextObserverId()) {
    if (!_createReplica)
        throw std::invalid_argument("createReplica");
    if (!_destroyReplica)
        throw std::invalid_argument("destroyReplica");
    _model->SetContainer(nullptr, "", nullptr);
}

void IModelObserver::AddPropertyView(const std::string& propertyName, IPropertyView& propertyView) {
    AddView(propertyName, propertyView, nullptr);
}

// The node now at the path, when it is known already, saves finding it again for a path that has no views yet.
void IModelObserver::AddView(const std::string& path, IPropertyView& view, IModelProperty* property) {
    const auto [list, isNew] = _propertyViews.try_emplace(path);
    list->second.push_back(&view);
    if (!isNew)
        return;
    if (!property)
        property = _model->TryFindProperty(path);
    if (property && property->Name() == path) {
        property->_views = &list->second;
        property->_viewsOfObserver = _id;
    }
}

// Only a node that is new at its path looks the path up: the answer holds until the path changes, since lists are
// never dropped and a new list tells the node at its path at once.
const IModelObserver::ViewList* IModelObserver::ViewsOf(IModelProperty& property) {
    if (property._viewsOfObserver != _id) {
        const auto found = _propertyViews.find(property.Name());
        property._views = found == _propertyViews.end() ? nullptr : &found->second;
        property._viewsOfObserver = _id;
    }
    return static_cast<const ViewList*>(property._views);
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
    ViewsOf(*property);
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
    AddView(path, *replica, property);
    _replicaInstances.emplace(path, Replica{replica, property, RemovableOwner(*property)});
    replica->ReplicaAdded(*property, *_model);
}

void IModelObserver::NotifyViews(IModelProperty& property) {
    const auto notify = [&](IPropertyView& view) { view.PropertyChanged(property, *_model); };
    if (property.Root()) {
        if (const ViewList* views = ViewsOf(property))
            CallEachOf(*views, notify);
        return;
    }
    // A removed node, in the batch that removed it, is found by its last path. Once another node has taken that path,
    // the views there are the newcomer's.
    if (!_model->Root() || !_model->TryFindProperty(property.Name()))
        CallEach(_propertyViews, property.Name(), notify);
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
