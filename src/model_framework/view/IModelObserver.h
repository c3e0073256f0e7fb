// All of an observer that does not depend on the model's type. It turns each change batch into calls, in this order:
// events to their receivers, a replica for each added property of a registered type, PropertyChanged on the views of
// each changed path, and the end of the replicas of removed paths.
//
// Views are kept under their paths, but a change does not look its path up: each node remembers the list of views of
// its path once it has been found, from when the node is added or the list is first made until the node's path changes.
//
// Views and receivers are not owned, and must be removed before they are destroyed. They may come and go while being
// notified: one that is removed is no longer called, and one added to the path being notified waits for its next
// change.
#pragma once

#include "model_framework/controller/Interaction.h"
#include "model_framework/view/Views.h"
#include "platform/core/Handle.h"

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Branwick::inline Mirrorcast {

class IModelObserver : public IModelChangeListener, public Tracked {
public:
    using CreateReplica = std::function<IReplicaView*(const std::any& replicaInfo)>;
    using DestroyReplica = std::function<void(IReplicaView&)>;

    IModel& Model() const { return *_model; }

    template <class TModelEvent>
    void AddModelEventReceiver(IIModelEventReceiver& receiver) {
        _modelEventRecievers[typeid(TModelEvent)].push_back(&receiver);
    }

    template <class TModelEvent>
    void RemoveModelEventReceiver(IIModelEventReceiver& receiver) {
        RemoveReceiver(typeid(TModelEvent), receiver);
    }

    // Every property of exactly this type that is added from now on gets a replica, made from the info.
    template <class TProperty>
    void RegisterReplica(std::any replicaInfo) {
        SetReplicaInfo(typeid(TProperty), std::move(replicaInfo));
    }

    void AddPropertyView(const std::string& propertyName, IPropertyView& propertyView);
    void RemovePropertyView(const std::string& propertyName, IPropertyView& propertyView);

    // In the order of their paths.
    template <class TReplica>
    std::vector<TReplica*> GetReplicaInstances() const {
        std::vector<TReplica*> matches;
        for (const auto& [path, replica] : _replicaInstances)
            if (auto* match = dynamic_cast<TReplica*>(replica.View))
                matches.push_back(match);
        return matches;
    }

    // The replica of one path, when it is of this type.
    template <class TReplica>
    TReplica* FindReplica(const std::string& path) const {
        const auto found = _replicaInstances.find(path);
        return found == _replicaInstances.end() ? nullptr : dynamic_cast<TReplica*>(found->second.View);
    }

    void ModelChanged(IModel& model, const ModelEvents& modelEvents) override;

protected:
    // Replicas that are alive when the observer ends are left to their scene.
    IModelObserver(IModel& initialModel, CreateReplica createReplica, DestroyReplica destroyReplica);

private:
    using ViewList = std::vector<IPropertyView*>;

    struct Replica {
        IReplicaView* View;
        const IModelProperty* Property;
        std::shared_ptr<const void> KeepAlive;
    };

    void SetReplicaInfo(std::type_index propertyType, std::any replicaInfo);
    void RemoveReceiver(std::type_index eventType, IIModelEventReceiver& receiver);

    void AddView(const std::string& path, IPropertyView& view, IModelProperty* property);
    const ViewList* ViewsOf(IModelProperty& property);
    void DeliverEvents(ModelEvents modelEvents);
    void AddReplica(const std::string& path, bool wasRemoved);
    void NotifyViews(IModelProperty& property);
    bool IsOutdated(const std::string& path) const;
    void RemoveProperty(const std::string& path);

    // Never loses an entry, so that the nodes can keep pointing at their lists.
    std::unordered_map<std::string, ViewList> _propertyViews;
    std::unordered_map<std::type_index, std::vector<IIModelEventReceiver*>> _modelEventRecievers;
    std::unordered_map<std::type_index, std::any> _replicaInfos;
    std::map<std::string, Replica> _replicaInstances;
    CreateReplica _createReplica;
    DestroyReplica _destroyReplica;
    IModel* _model;
    std::uint32_t _id;  // unique among observers, and never 0
};

}  // namespace Branwick::inline Mirrorcast
