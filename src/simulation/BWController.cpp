#include "simulation/BWController.h"

#include "game_state/rules/LevelObjectModelUtils.h"
#include "platform/core/Random.h"

namespace Branwick::inline Server {

BWController::BWController(std::unique_ptr<BWModel> initialModel, BWClient& client)
    : Controller(std::move(initialModel), {&client}, /*immediateActionExecution=*/true) {
    RegisterUpdaters();
    RegisterHandlers();
}

void BWController::RegisterUpdaters() {
    // In the order in which they run: general, productions, colour trains, trains, electricity, special mechanics.
}

std::string BWController::UniqueId() {
    return Random::Uuid();
}

const std::vector<int>& BWController::GetAffectedIndices(const BWModel& model,
                                                         const LevelObjectModel& levelObjectModel) {
    const auto [entry, isNew] = _levelObjectAffectedIndiciesCache.try_emplace(levelObjectModel.Id.V());
    if (isNew)
        if (const LevelObjectParameters* parameters = levelObjectModel.GetParameters(*this))
            entry->second =
                LevelObjectModelUtils::GetAffectedCellIndices(levelObjectModel, *parameters, model.TerrainModel);
    return entry->second;
}

}
