// Creates the special mechanic that the level asks for, and runs it every frame, paused or not. The editor has none.
#pragma once

#include "simulation/mechanics/ISpecialMechanic.h"

#include <memory>

namespace Branwick::inline Server {

class SpecialMechanicsUpdater : public IModelUpdater<BWController, BWModel> {
public:
    explicit SpecialMechanicsUpdater(BWModel& model);

    void UpdateModel(BWModel& model, BWController& controller, float dt) override;

    // Passes a train's delivery on to a mechanic that counts them.
    void Delivery(const LevelObjectModel& stationModel, ResourceType resourceType);

    // Null when there is none.
    ISpecialMechanic* Mechanics() const { return _mechanics.get(); }

private:
    std::unique_ptr<ISpecialMechanic> _mechanics;
};

}
