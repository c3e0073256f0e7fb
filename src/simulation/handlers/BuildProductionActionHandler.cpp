/*
 * Turns a building site into a working production and returns it, so that the action handler can
 * add its price to the statistics. Callers of BuildProduction alone leave that statistic
 * unchanged.
 */
#include "simulation/handlers/BuildProductionActionHandler.h"

#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "simulation/BWController.h"
#include "simulation/productions/ProductionsUpdater.h"

namespace Branwick::inline Server {

void BuildProductionActionHandler::HandleAction(BWModel& model, const BuildProductionAction& action, BWClient&,
                                                BWController& controller) {
    const ProductionModel& production = BuildProduction(model, controller, action.ProductionId);
    // The price is only recorded here; this handler itself takes no money.
    UserStat::Add(UserStat::Stat::ProductionsBuiltTotal, production.BuildPrice.V());
}

ProductionModel& BuildProductionActionHandler::BuildProduction(BWModel& model, BWController& controller,
                                                               const std::string& productionId) {
    ProductionModel& production = model.LevelObjectsModel.Productions[productionId];
    // Cleared first, so the calls below, which are given the model, find a finished production.
    production.Incomplete.SetV(false);
    // Without parameters the production still counts as complete, but no track is laid and nothing
    // is started here.
    if (const auto* parameters = ProductionModelUtils::FindParameters(model, controller, productionId)) {
        ProductionsUpdater::UpdateRailsUnderProduction(model, productionId, controller, true);
        ProductionsUpdater::StartProduction(production, *parameters, model, controller, productionId);
    }
    return production;
}

}
