// Keeps each production's IsEnergized in step with the track and the power plants. The update after a request hands a
// copy of the grid to the worker thread, and the update after that writes the answer into the model. It waits for the
// answer if it must, so that a run does not depend on how the threads were scheduled.
#pragma once

#include "model_framework/controller/Controller.h"
#include "simulation/Fwd.h"
#include "simulation/electricity/PowerGrid.h"

#include <future>

namespace Branwick::inline Server {

class ElectricityWorker;

class ElectricityUpdater : public IModelUpdater<BWController, BWModel> {
public:
    ElectricityUpdater();

    // For whoever changes the track or a plant's state. Does nothing in a level without electricity.
    static void RecalculateEnergized();

    void UpdateModel(BWModel& model, BWController& controller, float dt) override;

private:
    void Apply(BWModel& model);

    static inline unsigned _requireRecalculation = 0;  // counts the requests of the whole process

    ElectricityWorker& _worker;
    unsigned _handedOver = _requireRecalculation;
    std::future<PowerGrid::Ids> _answer;
};

}
