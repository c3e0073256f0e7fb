/*
 * Saves the whole model before an action goes on to the connector, so that an undo entry holds the
 * state the action is about to change. The model comes from the latest ModelChanged call; until
 * there is one, nothing is recorded and Edited stays silent.
 */
#include "simulation/BWClient.h"

#include "game_state/actions/SynchronizeObjectParametersAction.h"
#include "game_state/model/BWModel.h"
#include "model_framework/format/BinaryWriter.h"
#include "platform/core/Clock.h"
#include "platform/core/Runtime.h"

namespace Branwick::inline Server {

namespace {

// Actions closer together than this, such as those of one brush stroke, are undone as one.
constexpr float SnapshotInterval = 1;

const ResetOnShutdown reset{[] { BWClient::Undo.clear(); }};

}

BWClient::BWClient(IModelChangeListener& modelChangeListener, bool keepHistory)
    : LocalConnector(modelChangeListener), _keepHistory(keepHistory) {}

void BWClient::SendAction(const IAction& action) {
    if (_keepHistory && _model && !action.Is<SynchronizeObjectParametersAction>()) {
        // The interval runs from the last snapshot, not the last action: with one taken at 10.0,
        // an action at 10.5 adds none.
        if (_lastUndoTime < Clock::RealTime() - SnapshotInterval)
            TakeSnapshot();
        Edited.Raise();
    }
    LocalConnector::SendAction(action);
}

void BWClient::ModelChanged(IModel& model, const ModelEvents& modelEvents) {
    _model = &static_cast<const BWModel&>(model);
    LocalConnector::ModelChanged(model, modelEvents);
}

void BWClient::TakeSnapshot() {
    // Dropping the oldest entries before adding one keeps the history within UndoDepth.
    while (Undo.size() >= UndoDepth)
        Undo.pop_front();
    _lastUndoTime = Clock::RealTime();
    Undo.emplace_back(WriteTree(*_model).TakePieces());
}

}
