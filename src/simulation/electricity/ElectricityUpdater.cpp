/*
 * Turns requests for a new power state into work for another thread and brings the result back. A
 * request only raises a counter; the next update that finds it different from its own copy takes a
 * snapshot of the grid, and a later update without a newer request writes the flags.
 */
#include "simulation/electricity/ElectricityUpdater.h"

#include "game_state/LevelHost.h"
#include "platform/core/Log.h"
#include "simulation/BWController.h"
#include "simulation/electricity/ElectricityWorker.h"

namespace Branwick::inline Server {

ElectricityUpdater::ElectricityUpdater() : _worker(ElectricityWorker::Instance()) {}

void ElectricityUpdater::RecalculateEnergized() {
    if (LevelHost::Current().IsElectrified())
        ++_requireRecalculation;
}

void ElectricityUpdater::UpdateModel(BWModel& model, BWController& controller, float) {
    // Only the difference matters, so several requests between two updates cost one computation: a
    // step from 3 to 5 hands over one grid.
    if (_handedOver != _requireRecalculation) {
        // An answer still outstanding is out of date, and is dropped.
        _handedOver = _requireRecalculation;
        // Replacing a future that came from a packaged task does not wait for it; the old
        // computation runs to its end unseen.
        _answer = _worker.Compute(PowerGrid::Of(model, controller));
    } else if (_answer.valid()) {
        // The get() in Apply leaves the future invalid, so an answer is used once, even when it
        // turns out to be an exception.
        Apply(model);
    }
}

void ElectricityUpdater::Apply(BWModel& model) {
    PowerGrid::Ids energized;
    if (!Guarded("the electricity worker", [&] { energized = _answer.get(); }))
        return;

    // A production that is not in the answer, such as one added after the snapshot, is set to
    // unpowered.
    for (const auto& [id, production] : model.LevelObjectsModel.Productions)
        if (const bool isEnergized = energized.contains(id); production.IsEnergized.V() != isEnergized)
            production.IsEnergized.SetV(isEnergized);
}

}
