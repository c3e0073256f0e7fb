// Each delivery to the station marked 1 triggers one more of the objects marked 2 and up, in the order of their marks.
#pragma once

#include "simulation/mechanics/ISpecialMechanic.h"
#include "simulation/mechanics/SpecialObjects.h"

namespace Branwick::inline Server {

class DeliveryMechanics : public ISpecialMechanic {
public:
    void Reset(BWModel& model) override;
    void UpdateModel(BWModel&, BWController&, float) override {}

    // A train has delivered its cargo at some station.
    virtual void Delivery(const LevelObjectModel& stationModel, ResourceType resourceType);

private:
    std::size_t _nextObject = 0;
    SpecialObjects::Group _levelObjectsToActivate;
};

// Counts only the deliveries of engineers.
class DeliveryEngineersMechanics : public DeliveryMechanics {
public:
    void Delivery(const LevelObjectModel& stationModel, ResourceType resourceType) override;
};

}
