// Joins a controller and a listener in one process: the controller's client, and the interface's action sender.
#pragma once

#include "model_framework/controller/Interaction.h"

namespace Branwick::inline Mirrorcast {

class LocalConnector : public IClient, public IActionSender {
public:
    explicit LocalConnector(IModelChangeListener& modelChangeListener) : _modelChangeListener(modelChangeListener) {}

    void ClientRegistered(IActionReceiver& actionReceiver) override { _actionReceiver = &actionReceiver; }

    void ModelChanged(IModel& model, const ModelEvents& modelEvents) override {
        _modelChangeListener.ModelChanged(model, modelEvents);
    }

    // Dropped until a controller has registered.
    void SendAction(const IAction& action) override {
        if (_actionReceiver)
            _actionReceiver->ActionReceived(action, *this);
    }

private:
    IModelChangeListener& _modelChangeListener;
    IActionReceiver* _actionReceiver = nullptr;
};

}  // namespace Branwick::inline Mirrorcast
