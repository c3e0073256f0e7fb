// Advances the level's clock, declares bankruptcy, and notes the game speed for the speed achievements.
#pragma once

#include "model_framework/controller/Controller.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

class GeneralUpdater : public IModelUpdater<BWController, BWModel> {
public:
    void UpdateModel(BWModel& model, BWController& controller, float dt) override;

    // The level is lost when no train works and the money pays for no repair.
    static void CheckDefeat(BWModel& model, BWController& controller);
};

}
