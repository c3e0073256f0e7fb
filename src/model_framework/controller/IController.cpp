/*
 * Runs the model's update cycle. ForceUpdate opens a window, runs the updaters, then the queued
 * actions, and closes it; an action executed immediately gets a window of its own around one
 * Dispatch. CloseWindow ends in SendModelChange, which hands the model and the window's events to
 * the clients. Meanwhile _sending is set, so that ActionReceived queues what the clients answer
 * instead of changing the model under them.
 */
#include "model_framework/controller/IController.h"

#include "model_framework/controller/BindedValueActions.h"
#include "model_framework/controller/FrameUpdater.h"
#include "model_framework/model/Model.h"
#include "platform/core/Clock.h"
#include "platform/core/SceneObject.h"
#include "platform/core/TypeName.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Branwick::inline Mirrorcast {

template <class TAction>
void IController::SetBuiltInHandler(void (*handle)(IModel&, const TAction&)) {
    // Captures the controller rather than the model, so after ReplaceModel the handler acts on the
    // new one. The empty ActionSteps ends the action in this one call.
    SetHandler(typeid(TAction), [this, handle](const IAction& action, IClient&) {
        handle(*_model, *action.As<TAction>());
        return ActionSteps();
    });
}

IController::IController(std::unique_ptr<IModel> initialModel, std::vector<IClient*> clients,
                         bool immediateActionExecution)
    : _clients(std::move(clients)), _immediateActionExecution(immediateActionExecution) {
    for (IClient* client : _clients)
        client->ClientRegistered(*this);
    // _model is still null, so ReplaceModel skips its detaching half. During construction a
    // virtual call stops at this class: no derived override of SendModelChange sees this first
    // send.
    ReplaceModel(std::move(initialModel));
    _model->EndUpdate();

    auto& updater = SceneObject::Create("Mirrorcast").Add<FrameUpdater>();
    updater.StartAction = WhileAlive([this] { Start(); });
    updater.UpdateAction = WhileAlive([this] { Update(); });

    SetBuiltInHandler(UpdateBindedFieldValueActionHandler::HandleAction);
    SetBuiltInHandler(UpdateBindedDictionaryValueActionHandler::HandleAction);
}

IController::~IController() = default;

void IController::DispatchModelEvent(std::shared_ptr<const IModelEvent> modelEvent) {
    // Events alone cause no notification: if the model is unchanged when the window closes, the
    // next OpenWindow discards them.
    _modelEvents.push_back(std::move(modelEvent));
}

void IController::ActionReceived(const IAction& action, IClient& client) {
    if (!_immediateActionExecution || _sending) {
        _actionQueue.push_back({action, &client});
        return;
    }
    OpenWindow();
    Dispatch(action, client);
    CloseWindow();
}

void IController::ForceUpdate() {
    ForceUpdate(Clock::Delta());
}

void IController::ForceUpdate(float frameTime) {
    // Written so that a frame time that is not a number gives the cap.
    const float dt = frameTime < MaxTimeStep ? frameTime : MaxTimeStep;

    OpenWindow();
    // An updater must not call AddUpdater, since growing the vector would invalidate this loop.
    for (const Updater& updater : _modelUpdaters)
        updater(dt);
    HandleQueuedActions();
    CloseWindow();
}

void IController::SendModelChange() {
    if (!_model->IsChanged())
        return;

    // The former value is restored rather than false, so a send nested in another leaves the outer
    // one marked and actions still queue.
    const bool wasSending = std::exchange(_sending, true);
    try {
        for (IClient* client : _clients)
            client->ModelChanged(*_model, _modelEvents);
    } catch (...) {
        _sending = wasSending;
        throw;
    }
    _sending = wasSending;
}

void IController::ReplaceModel(std::unique_ptr<IModel> value) {
    if (_model) {
        _model->BeginUpdate();
        _model->SetContainer(nullptr, "", nullptr);
        CloseWindow();
    }
    if (!value)
        throw std::invalid_argument("value");

    // The old model outlives the notification that points the clients at the new one.
    _model.swap(value);
    _model->Attach();
    SendModelChange();
}

void IController::SetHandler(std::type_index actionType, Handler handler) {
    // A later registration for the same type replaces the earlier one, the built-in handlers
    // included.
    _actionHandlers.insert_or_assign(actionType, std::move(handler));
}

void IController::AddUpdater(Updater updater) {
    _modelUpdaters.push_back(std::move(updater));
}

void IController::OpenWindow() {
    _model->BeginUpdate();
    _modelEvents.clear();
}

void IController::CloseWindow() {
    _model->EndUpdate();
    SendModelChange();
}

ActionSteps IController::Dispatch(const IAction& action, IClient& client) {
    const auto handler = _actionHandlers.find(action.Type());
    if (handler == _actionHandlers.end())
        throw std::out_of_range(
            fmt::format("No handler is registered for the action {}: the controller registers each with "
                        "RegisterActionHandler.",
                        ReadableTypeName(action.Type())));
    return handler->second(action, client);
}

void IController::HandleQueuedActions() {
    // Gets through as many actions as it can. If A needs two frames and B waits behind it, A's
    // steps answer true and end this call; in the next call they answer false, and B is dispatched
    // at once.
    while (_currentAction || !_actionQueue.empty()) {
        // Steps that throw are dropped rather than retried in every frame.
        if (ActionSteps steps = std::exchange(_currentAction, nullptr); !steps) {
            const ActionQueueItem item = std::move(_actionQueue.front());
            // Removed before it is handled, so an action whose handler throws is not tried again.
            _actionQueue.pop_front();
            _currentAction = Dispatch(item.Action, *item.Client);
        } else if (steps()) {
            _currentAction = std::move(steps);
            return;
        }
    }
}

}  // namespace Branwick::inline Mirrorcast
