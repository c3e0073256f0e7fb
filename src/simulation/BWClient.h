// The action sender through which the whole interface reaches the simulation. While a level is being edited it also
// keeps the undo history.
#pragma once

#include "game_state/Fwd.h"
#include "model_framework/controller/LocalConnector.h"
#include "platform/core/Event.h"
#include "simulation/UndoSnapshot.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace Branwick::inline Server {

class BWClient : public LocalConnector {
public:
    static constexpr std::size_t UndoDepth = 20;

    // Whole models as they were before an action, oldest first. It outlives the level, so that a play-test does not
    // lose it; only the editor empties it.
    static inline std::deque<UndoSnapshot> Undo;

    // Raised for each action that is sent while editing.
    static inline Event<> Edited;

    BWClient(IModelChangeListener& modelChangeListener, bool keepHistory);

    void SendAction(const IAction& action) override;
    void ModelChanged(IModel& model, const ModelEvents& modelEvents) override;

private:
    void TakeSnapshot();

    bool _keepHistory;
    float _lastUndoTime = 0;  // real time
    const BWModel* _model = nullptr;
};

}
