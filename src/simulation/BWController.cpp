/*
 * Joins the model, the client, the updaters and the action handlers when the controller is built,
 * and works out object footprints on demand.
 */
#include "simulation/BWController.h"

#include "game_state/rules/LevelObjectModelUtils.h"
#include "platform/core/Random.h"
#include "simulation/GeneralUpdater.h"
#include "simulation/color_trains/ColorTrainsUpdater.h"
#include "simulation/electricity/ElectricityUpdater.h"
#include "simulation/mechanics/SpecialMechanicsUpdater.h"
#include "simulation/productions/ProductionsUpdater.h"
#include "simulation/trains/TrainsUpdater.h"

namespace Branwick::inline Server {

BWController::BWController(std::unique_ptr<BWModel> initialModel, BWClient& client)
    : Controller(std::move(initialModel), {&client}, /*immediateActionExecution=*/true) {
    RegisterUpdaters();
    RegisterHandlers();
}

void BWController::RegisterUpdaters() {
    RegisterUpdater<BWController>(std::make_shared<GeneralUpdater>());
    RegisterUpdater<BWController>(std::make_shared<ProductionsUpdater>());
    RegisterUpdater<BWController>(std::make_shared<ColorTrainsUpdater>());
    RegisterUpdater<BWController>(std::make_shared<TrainsUpdater>());
    RegisterUpdater<BWController>(std::make_shared<ElectricityUpdater>());
    // Kept as a member too, because SpecialMechanicsUpdater() hands out this same instance. It is
    // built from the model, which the base class has already been given.
    _specialMechanicsUpdater = std::make_shared<Server::SpecialMechanicsUpdater>(Model());
    RegisterUpdater<BWController>(_specialMechanicsUpdater);
}

std::string BWController::UniqueId() {
    return Random::Rules().Uuid();
}

const std::vector<int>& BWController::GetAffectedIndices(const BWModel& model,
                                                         const LevelObjectModel& levelObjectModel) {
    // try_emplace puts an empty list under a new id, so an object without parameters is remembered
    // as well and not looked up again. The reference returned stays valid while other entries are
    // added, since an unordered_map does not move its elements.
    const auto [entry, isNew] = _levelObjectAffectedIndiciesCache.try_emplace(levelObjectModel.Id.V());
    if (isNew)
        if (const LevelObjectParameters* parameters = levelObjectModel.GetParameters(*this))
            entry->second =
                LevelObjectModelUtils::GetAffectedCellIndices(levelObjectModel, *parameters, model.TerrainModel);
    return entry->second;
}

}
