// The editor's commands. They test neither the mode nor the money: sent during play, they do the same.
#pragma once

#include "game_state/actions/ChangeLevelObjectAction.h"
#include "game_state/actions/ChangeProductionRequirementsAction.h"
#include "game_state/actions/RandomizeLevelAction.h"
#include "game_state/actions/RenameLevelAction.h"
#include "game_state/actions/SetBuildScheduleAction.h"
#include "game_state/actions/SetGeneralSettingsAction.h"
#include "game_state/actions/SetQuestAction.h"
#include "game_state/actions/SetRewardCoefficientAction.h"
#include "game_state/actions/SetTerrainLevelAction.h"
#include "game_state/actions/SetTerrainTextureAction.h"
#include "simulation/Fwd.h"

namespace Branwick::inline Server {

// Moves, turns or scales an object. Rotation and scale need the object's parameters, and a kind
// marked NonScaleable keeps its scale.
struct ChangeLevelObjectActionHandler {
    static void HandleAction(BWModel& model, const ChangeLevelObjectAction& action, BWClient& client,
                             BWController& controller);
};

// Sets what a production makes and needs. An id without a production or parameters is ignored.
struct ChangeProductionRequirementsActionHandler {
    static void HandleAction(BWModel& model, const ChangeProductionRequirementsAction& action, BWClient& client,
                             BWController& controller);
};

// Takes a new terrain seed from the clock.
struct RandomizeLevelActionHandler {
    static void HandleAction(BWModel& model, const RandomizeLevelAction& action, BWClient& client,
                             BWController& controller);
};

// Sets heights at vertices, and throws for one outside the terrain.
struct SetTerrainLevelActionHandler {
    static void HandleAction(BWModel& model, const SetTerrainLevelAction& action, BWClient& client,
                             BWController& controller);
};

// Sets texture indices cell by cell, for the cells listed in the action.
struct SetTerrainTextureActionHandler {
    static void HandleAction(BWModel& model, const SetTerrainTextureAction& action, BWClient& client,
                             BWController& controller);
};

// Replaces the level's name with the one given.
struct RenameLevelActionHandler {
    static void HandleAction(BWModel& model, const RenameLevelAction& action, BWClient& client,
                             BWController& controller);
};

// Sets the initial and maximum number and epoch of the depot's trains.
struct SetGeneralSettingsActionHandler {
    static void HandleAction(BWModel& model, const SetGeneralSettingsAction& action, BWClient& client,
                             BWController& controller);
};

// Sets, adds or deletes one quest of a city, chosen by its index. Deleting shifts the indices of
// the quests after it.
struct SetQuestActionHandler {
    static void HandleAction(BWModel& model, const SetQuestAction& action, BWClient& client, BWController& controller);
};

// Replaces one entry of the colour trains' build schedule; the index picks the entry.
struct SetBuildScheduleActionHandler {
    static void HandleAction(BWModel& model, const SetBuildScheduleAction& action, BWClient& client,
                             BWController& controller);
};

// Sets the reward coefficient stored for one mask.
struct SetRewardCoefficientActionHandler {
    static void HandleAction(BWModel& model, const SetRewardCoefficientAction& action, BWClient& client,
                             BWController& controller);
};

}
