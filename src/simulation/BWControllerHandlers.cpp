/*
 * Ties action types to the handlers that carry them out. The constructor calls this once, after
 * the updaters are registered. A new action needs a line here and the include of its handler;
 * keeping both in this place spares BWController.cpp those includes. Some handlers also offer
 * static functions that the simulation calls directly, without an action, so work that both ways
 * must do belongs in those functions and not in the handler's own call.
 */
#include "simulation/BWController.h"

#include "simulation/handlers/AddLevelObjectActionHandler.h"
#include "simulation/handlers/AddTrainActionHandler.h"
#include "simulation/handlers/BuildProductionActionHandler.h"
#include "simulation/handlers/ChangeFundsActionHandler.h"
#include "simulation/handlers/ControlTrainActionHandler.h"
#include "simulation/handlers/DeleteLevelObjectActionHandler.h"
#include "simulation/handlers/DepotActionHandlers.h"
#include "simulation/handlers/DispatchTrainActionHandler.h"
#include "simulation/handlers/EditorActionHandlers.h"
#include "simulation/handlers/PlayActionHandlers.h"
#include "simulation/handlers/ResizeTerrainActionHandler.h"
#include "simulation/handlers/RestartLevelActionHandler.h"
#include "simulation/handlers/SetRailsActionHandler.h"

namespace Branwick::inline Server {

void BWController::RegisterHandlers() {
    // BWClient passes this action on without an undo entry and without raising Edited.
    RegisterActionHandler<BWController, SynchronizeObjectParametersAction>(SynchronizeObjectParametersActionHandler{});
    RegisterActionHandler<BWController, RestartLevelAction>(RestartLevelActionHandler{});
    RegisterActionHandler<BWController, ChangeGameStatusAction>(ChangeGameStatusActionHandler{});
    RegisterActionHandler<BWController, AddTrainAction>(AddTrainActionHandler{});
    // A forced colour train does not come this way: ColorTrainsUpdater calls
    // TrainsUpdater::DispatchTrain itself.
    RegisterActionHandler<BWController, DispatchTrainAction>(DispatchTrainActionHandler{});
    RegisterActionHandler<BWController, ScheduleTrainAction>(ScheduleTrainActionHandler{});
    RegisterActionHandler<BWController, ControlTrainAction>(ControlTrainActionHandler{});
    // Craters::Blast lifts track through this handler's static SetRails, with byUser set, and
    // sends no SetRailsAction.
    RegisterActionHandler<BWController, SetRailsAction>(SetRailsActionHandler{});
    RegisterActionHandler<BWController, SwitchArrowAction>(SwitchArrowActionHandler{});
    RegisterActionHandler<BWController, ChangeFundsAction>(ChangeFundsActionHandler{});
    RegisterActionHandler<BWController, AddBridgeAction>(AddBridgeActionHandler{});
    // Craters::Blast also places its crater through the static AddObject of this handler, with an
    // action it fills in but does not send.
    RegisterActionHandler<BWController, AddLevelObjectAction>(AddLevelObjectActionHandler{});
    RegisterActionHandler<BWController, SetNextTrainAction>(SetNextTrainActionHandler{});
    RegisterActionHandler<BWController, UpgradeTrainAction>(UpgradeTrainActionHandler{});
    RegisterActionHandler<BWController, RepairTrainAction>(RepairTrainActionHandler{});
    // The build schedule of the colour trains calls the static BuildProduction of this handler
    // when its count of trains is reached.
    RegisterActionHandler<BWController, BuildProductionAction>(BuildProductionActionHandler{});
    RegisterActionHandler<BWController, BridgeBuiltAction>(BridgeBuiltActionHandler{});
    RegisterActionHandler<BWController, ChangeProducingResourceAction>(ChangeProducingResourceActionHandler{});
    RegisterActionHandler<BWController, ChangeLevelObjectAction>(ChangeLevelObjectActionHandler{});
    RegisterActionHandler<BWController, ChangeProductionRequirementsAction>(
        ChangeProductionRequirementsActionHandler{});
    RegisterActionHandler<BWController, RandomizeLevelAction>(RandomizeLevelActionHandler{});
    RegisterActionHandler<BWController, ResizeTerrainAction>(ResizeTerrainActionHandler{});
    RegisterActionHandler<BWController, SetTerrainLevelAction>(SetTerrainLevelActionHandler{});
    RegisterActionHandler<BWController, SetTerrainTextureAction>(SetTerrainTextureActionHandler{});
    RegisterActionHandler<BWController, DeleteLevelObjectAction>(DeleteLevelObjectActionHandler{});
    RegisterActionHandler<BWController, RenameLevelAction>(RenameLevelActionHandler{});
    RegisterActionHandler<BWController, SetGeneralSettingsAction>(SetGeneralSettingsActionHandler{});
    RegisterActionHandler<BWController, SetQuestAction>(SetQuestActionHandler{});
    RegisterActionHandler<BWController, SetBuildScheduleAction>(SetBuildScheduleActionHandler{});
    RegisterActionHandler<BWController, SetRewardCoefficientAction>(SetRewardCoefficientActionHandler{});
}

}
