// Says which template a scene object is a copy of, and which object of the model it shows.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace Branwick::inline Client {

class IdentifiedBehaviour : public Component {
public:
    /// Without an id, it makes one up when it wakes.
    explicit IdentifiedBehaviour(std::string id) : _id(std::move(id)) {}

    const std::string& PrefabId() const { return _id; }

    /// Set by the replica.
    std::string RuntimeId;

protected:
    void OnWake() override;

private:
    std::string _id;
};

}
