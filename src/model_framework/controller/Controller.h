// The authoritative side of a model of type TModel. A game derives from it and registers its updaters and handlers.
#pragma once

#include "model_framework/controller/IController.h"
#include "model_framework/model/Model.h"

#include <memory>
#include <type_traits>

namespace Branwick::inline Mirrorcast {

template <class TController, class TModel>
class IModelUpdater {
public:
    virtual ~IModelUpdater() = default;
    virtual void UpdateModel(TModel& model, TController& controller, float dt) = 0;
};

// HandleAction may be static. It returns nothing, or the ActionSteps that finish the action.
template <class Handler, class TController, class TModel, class TAction, class TClient>
concept IActionHandler = requires(Handler handler, TModel& model, const TAction& action, TClient& client,
                                  TController& controller) {
    handler.HandleAction(model, action, client, controller);
};

template <class TModel, class TClient>
class Controller : public IController {
public:
    TModel& Model() const { return static_cast<TModel&>(UntypedModel()); }

    // The clients hear the old tree removed and the new one added. The new one must never have been closed.
    void SetModel(std::unique_ptr<TModel> value) { ReplaceModel(std::move(value)); }

    // Takes the place of an earlier handler of the same action type.
    template <class TController, class TAction, IActionHandler<TController, TModel, TAction, TClient> ActionHandler>
    void RegisterActionHandler(ActionHandler actionHandler) {
        SetHandler(typeid(TAction), [this, actionHandler](const IAction& action, IClient& client) mutable {
            const auto handle = [&] {
                return actionHandler.HandleAction(Model(), *action.As<TAction>(), dynamic_cast<TClient&>(client),
                                                  static_cast<TController&>(*this));
            };
            if constexpr (std::is_void_v<decltype(handle())>) {
                handle();
                return ActionSteps();
            } else {
                return ActionSteps(handle());
            }
        });
    }

    // Updaters run in the order they were registered.
    template <class TController>
    void RegisterUpdater(std::shared_ptr<IModelUpdater<TController, TModel>> updater) {
        AddUpdater([this, updater](float dt) { updater->UpdateModel(Model(), static_cast<TController&>(*this), dt); });
    }

protected:
    // The clients must outlive the controller.
    Controller(std::unique_ptr<TModel> initialModel, std::vector<IClient*> clients, bool immediateActionExecution)
        : IController(std::move(initialModel), std::move(clients), immediateActionExecution) {}
};

}  // namespace Branwick::inline Mirrorcast
