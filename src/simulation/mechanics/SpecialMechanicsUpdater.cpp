/*
 * Owns at most one mechanic, chosen from the level's setting on construction, and forwards frame
 * updates and deliveries to it. Without a mechanic both calls do nothing.
 */
#include "simulation/mechanics/SpecialMechanicsUpdater.h"

#include "game_state/LevelHost.h"
#include "game_state/model/BWModel.h"
#include "simulation/mechanics/ActivatorsMechanics.h"
#include "simulation/mechanics/DamMechanics.h"
#include "simulation/mechanics/DeliveryMechanics.h"
#include "simulation/mechanics/QuestCompletionsMechanics.h"
#include "simulation/mechanics/TeslaCoilsMechanics.h"

namespace Branwick::inline Server {

namespace {

// A type without a case here gives null, which the updater treats as a level without a mechanic.
std::unique_ptr<ISpecialMechanic> Create(SpecialMechanicType type) {
    switch (type) {
        case SpecialMechanicType::Activators: return std::make_unique<ActivatorsMechanics>();
        case SpecialMechanicType::QuestCompletions: return std::make_unique<QuestCompletionsMechanics>();
        case SpecialMechanicType::TeslaCoils: return std::make_unique<TeslaCoilsMechanics>();
        case SpecialMechanicType::Delivery: return std::make_unique<DeliveryMechanics>();
        case SpecialMechanicType::Dam: return std::make_unique<DamMechanics>();
        case SpecialMechanicType::DeliveryEngineers: return std::make_unique<DeliveryEngineersMechanics>();
        default: return nullptr;
    }
}

}

// The mechanic is reset right here, so the level's objects and parameters must already be in the
// model.
SpecialMechanicsUpdater::SpecialMechanicsUpdater(BWModel& model) {
    if (!LevelHost::Current().IsEditing())
        _mechanics = Create(model.GeneralModel.SpecialMechanic.V());
    if (_mechanics)
        _mechanics->Reset(model);
}

void SpecialMechanicsUpdater::UpdateModel(BWModel& model, BWController& controller, float dt) {
    if (_mechanics)
        _mechanics->UpdateModel(model, controller, dt);
}

void SpecialMechanicsUpdater::Delivery(const LevelObjectModel& stationModel, ResourceType resourceType) {
    // The cast also matches the engineers' variant, whose override then filters by cargo. It gives
    // null for other mechanics and for none at all.
    if (auto* mechanics = dynamic_cast<DeliveryMechanics*>(_mechanics.get()))
        mechanics->Delivery(stationModel, resourceType);
}

}
