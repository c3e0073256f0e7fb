// All of a controller that does not depend on the game's types. It owns the model and changes it only inside update
// windows, through updaters once per frame and through one handler per action type; after each window its clients
// hear what changed. An exception leaves the window open, and that window's changes are never sent.
#pragma once

#include "model_framework/controller/Interaction.h"
#include "platform/core/Handle.h"

#include <deque>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Branwick::inline Mirrorcast {

// What a handler that needs several frames returns: called once per frame until it answers false. It holds up the
// actions queued behind it.
using ActionSteps = std::function<bool()>;

class IController : public IActionReceiver, public Tracked {
public:
    // No updater sees a longer step, however slow the frame.
    static constexpr float MaxTimeStep = 1.f / 15;

    ~IController() override;

    void DispatchModelEvent(std::shared_ptr<const IModelEvent> modelEvent);

    // With immediate execution the action is handled and its changes are sent before this returns. Otherwise, and
    // while the clients are being notified, it waits for the next update.
    void ActionReceived(const IAction& action, IClient& client) override;

    virtual void Start() { SendModelChange(); }
    virtual void Update() { ForceUpdate(); }

    // One update with the frame's time step, or with the given one.
    void ForceUpdate();
    void ForceUpdate(float frameTime);

    virtual void SendModelChange();

protected:
    using Handler = std::function<ActionSteps(const IAction&, IClient&)>;
    using Updater = std::function<void(float dt)>;

    // Registers with the clients, sends them the whole model and creates the scene object that drives the updates.
    IController(std::unique_ptr<IModel> initialModel, std::vector<IClient*> clients, bool immediateActionExecution);

    IModel& UntypedModel() const { return *_model; }
    void ReplaceModel(std::unique_ptr<IModel> value);
    void SetHandler(std::type_index actionType, Handler handler);
    void AddUpdater(Updater updater);

private:
    struct ActionQueueItem {
        IAction Action;
        IClient* Client;
    };

    template <class TAction>
    void SetBuiltInHandler(void (*handle)(IModel&, const TAction&));

    void OpenWindow();
    void CloseWindow();
    ActionSteps Dispatch(const IAction& action, IClient& client);
    void HandleQueuedActions();

    std::unique_ptr<IModel> _model;
    std::unordered_map<std::type_index, Handler> _actionHandlers;
    std::vector<Updater> _modelUpdaters;
    std::deque<ActionQueueItem> _actionQueue;
    ModelEvents _modelEvents;
    std::vector<IClient*> _clients;
    ActionSteps _currentAction;
    bool _immediateActionExecution;
    bool _sending = false;
};

}  // namespace Branwick::inline Mirrorcast
