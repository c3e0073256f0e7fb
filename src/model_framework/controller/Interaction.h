// The roles on the two sides of a controller: actions go in one way, change batches come out the other.
#pragma once

#include "model_framework/Forward.h"
#include "model_framework/controller/IAction.h"

#include <memory>
#include <vector>

namespace Branwick::inline Mirrorcast {

// Something that happened in a window, sent along with its changes.
class IModelEvent {
public:
    virtual ~IModelEvent() = default;
};

using ModelEvents = std::vector<std::shared_ptr<const IModelEvent>>;

class IClient;

class IActionReceiver {
public:
    virtual ~IActionReceiver() = default;
    virtual void ActionReceived(const IAction& action, IClient& client) = 0;
};

class IActionSender {
public:
    virtual ~IActionSender() = default;
    virtual void SendAction(const IAction& action) = 0;
};

class IModelChangeListener {
public:
    virtual ~IModelChangeListener() = default;
    virtual void ModelChanged(IModel& model, const ModelEvents& modelEvents) = 0;
};

class IClient : public IModelChangeListener {
public:
    virtual void ClientRegistered(IActionReceiver& actionReceiver) = 0;
};

}  // namespace Branwick::inline Mirrorcast
