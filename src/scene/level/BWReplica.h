// The base of the scene objects that mirror one record of the model. Replicas are pooled: a subclass sets itself up in
// ReplicaAdded and lets go of everything in ReplicaRemoved.
#pragma once

#include <string>

#include "game_state/model/BWModel.h"
#include "model_framework/view/Views.h"
#include "utility/scene/CachedComponentsBehaviour.h"

namespace Branwick::inline Client {

template <class T>
class BWReplica : public CachedComponentsBehaviour, public IReplicaView {
public:
    /// The path of the mirrored record; empty while the replica is not in use.
    const std::string& PropertyName() const { return _propertyName; }

    void ReplicaAdded(IModelProperty& property, IModel& model) final {
        _propertyName = property.Name();
        ReplicaAdded(dynamic_cast<T&>(property), static_cast<BWModel&>(model));
    }
    void ReplicaRemoved(IModel& model) final {
        ReplicaRemoved(static_cast<BWModel&>(model));
        _propertyName.clear();
    }
    void PropertyChanged(IModelProperty& property, IModel& model) final {
        PropertyChanged(dynamic_cast<T&>(property), static_cast<BWModel&>(model));
    }

protected:
    virtual void ReplicaAdded(T&, BWModel&) {}
    virtual void ReplicaRemoved(BWModel&) {}
    virtual void PropertyChanged(T&, BWModel&) {}

private:
    std::string _propertyName;
};

}
