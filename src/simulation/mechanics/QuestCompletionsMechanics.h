// The parameters are the marks of cities. Each quest completed in one of them triggers the next group of objects,
// from mark 1 upwards; when the groups run out, the last is triggered again.
#pragma once

#include "simulation/mechanics/ISpecialMechanic.h"
#include "simulation/mechanics/SpecialObjects.h"

namespace Branwick::inline Server {

class QuestCompletionsMechanics : public ISpecialMechanic {
public:
    void Reset(BWModel& model) override;
    void UpdateModel(BWModel& model, BWController& controller, float dt) override;

private:
    int OpenQuestCount() const;

    int _totalQuestCount = 0;
    int _lastQuestCount = 0;  // drops by one for each group triggered
    std::vector<std::shared_ptr<const CityModel>> _cityModels;
    std::vector<SpecialObjects::Group> _targetLevelObjects;
};

}
