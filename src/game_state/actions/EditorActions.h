// The commands of the level editor, all together. Nothing in the game includes this: a file includes the header of each
// action it sends or handles, so that a new action, in a header of its own, rebuilds only the files that use it.
#pragma once

#include "game_state/actions/ChangeLevelObjectAction.h"
#include "game_state/actions/ChangeProductionRequirementsAction.h"
#include "game_state/actions/RandomizeLevelAction.h"
#include "game_state/actions/RenameLevelAction.h"
#include "game_state/actions/ResizeTerrainAction.h"
#include "game_state/actions/SetBuildScheduleAction.h"
#include "game_state/actions/SetGeneralSettingsAction.h"
#include "game_state/actions/SetQuestAction.h"
#include "game_state/actions/SetRewardCoefficientAction.h"
#include "game_state/actions/SetTerrainLevelAction.h"
#include "game_state/actions/SetTerrainTextureAction.h"
