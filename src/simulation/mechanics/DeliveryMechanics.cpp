/*
 * Lines up the marked objects on reset, then triggers the next in line per counted delivery.
 */
#include "simulation/mechanics/DeliveryMechanics.h"

#include "game_state/model/BWModel.h"

namespace Branwick::inline Server {

namespace {

constexpr int StationMark = 1;

}

void DeliveryMechanics::Reset(BWModel& model) {
    _nextObject = 0;
    _levelObjectsToActivate.clear();
    // The map is sorted by mark, which gives the order of triggering.
    for (const auto& [mark, group] : SpecialObjects::ByMark(model))
        if (mark > StationMark)
            _levelObjectsToActivate.insert(_levelObjectsToActivate.end(), group.begin(), group.end());
}

void DeliveryMechanics::Delivery(const LevelObjectModel& stationModel, ResourceType) {
    // Once the list is used up, further deliveries do nothing.
    if (stationModel.SpecialObjectId.V() == StationMark && _nextObject < _levelObjectsToActivate.size())
        _levelObjectsToActivate[_nextObject++]->SpecialObjectTriggered.SetV(true);
}

// Filters by cargo first; the base still checks the station.
void DeliveryEngineersMechanics::Delivery(const LevelObjectModel& stationModel, ResourceType resourceType) {
    if (resourceType == ResourceType::Engineers)
        DeliveryMechanics::Delivery(stationModel, resourceType);
}

}
