// The commands of play, all together. Nothing in the game includes this: a file includes the header of each action it
// sends or handles, so that a new action, in a header of its own, rebuilds only the files that use it.
#pragma once

#include "game_state/actions/AddBridgeAction.h"
#include "game_state/actions/AddLevelObjectAction.h"
#include "game_state/actions/AddTrainAction.h"
#include "game_state/actions/BridgeBuiltAction.h"
#include "game_state/actions/BuildProductionAction.h"
#include "game_state/actions/ChangeFundsAction.h"
#include "game_state/actions/ChangeGameStatusAction.h"
#include "game_state/actions/ChangeProducingResourceAction.h"
#include "game_state/actions/ControlTrainAction.h"
#include "game_state/actions/DeleteLevelObjectAction.h"
#include "game_state/actions/DispatchTrainAction.h"
#include "game_state/actions/RepairTrainAction.h"
#include "game_state/actions/RestartLevelAction.h"
#include "game_state/actions/ScheduleTrainAction.h"
#include "game_state/actions/SetNextTrainAction.h"
#include "game_state/actions/SetRailsAction.h"
#include "game_state/actions/SwitchArrowAction.h"
#include "game_state/actions/UpgradeTrainAction.h"
