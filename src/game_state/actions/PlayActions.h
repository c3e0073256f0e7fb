// The commands of play. A purchase carries no price: its sender tests the money and charges it with a
// ChangeFundsAction first.
#pragma once

#include "game_state/parameters/ResourceType.h"
#include "platform/core/Math.h"
#include "utility/grid/DirectionMask.h"

#include <optional>
#include <string>
#include <vector>

namespace Branwick::inline Shared {

// A bridge or tunnel has been placed or moved: the decks are laid anew.
struct AddBridgeAction {
    bool IsTunnel = false;
    bool Silent = false;  // raises no challenge event and counts no statistic
};

struct AddLevelObjectAction {
    std::string PrefabId;
    Vec3 Position{};
    std::optional<float> Rotation;  // degrees; the handler chooses when there is none
    bool KeepAltitude = false;      // keep Position's height instead of setting the object on the ground
    int LinkedObjectId = 0;
    std::optional<std::string> Metadata;
    std::optional<std::string> ActiveObjectArgs;
};

struct AddTrainAction {};

// Counts the track of a new bridge or tunnel towards the challenges.
struct BridgeBuiltAction {
    int RailsCount = 0;
};

struct BuildProductionAction {
    std::string ProductionId;
};

struct ChangeFundsAction {
    int FundsDelta = 0;
};

struct ChangeGameStatusAction {
    std::optional<bool> IsPaused;
    std::optional<float> Speed;
    bool SuppressTriggerEvent = false;  // the pause is the game's doing, not the player's
};

struct ChangeProducingResourceAction {
    std::string ProductionId;
    ResourceType Resource{};
};

BRANWICK_ENUM(ControlTrainActionType, Stop, Resume, Reverse, StopAndReverse)

struct ControlTrainAction {
    ControlTrainActionType Type = ControlTrainActionType::Stop;
    int TrainId = 0;
    bool ByUser = false;
};

struct DeleteLevelObjectAction {
    std::string RuntimeId;
    bool ReduceFunds = false;  // charge the destroy fee; refused when the money is short
    bool Force = false;        // skip the tests of permanence and money
};

// Sends the depot's next train out of a production.
struct DispatchTrainAction {
    std::string ProductionId;
};

struct RepairTrainAction {
    int TrainId = 0;
};

// Brings a freshly loaded level into its starting state.
struct RestartLevelAction {};

// Calls the next colour train early.
struct ScheduleTrainAction {};

struct SetNextTrainAction {
    int TrainId = 0;
};

struct SetRailsAction {
    struct RailsData {
        int X = 0;
        int Y = 0;
        DirectionMask RailsMask;  // replaces the cell's track
        bool SetUndeletable = false;
        DirectionMask Undeletable;
    };

    std::vector<RailsData> Rails;
    bool InitiatedByUser = false;
};

struct SwitchArrowAction {
    int CellX = 0;
    int CellY = 0;
};

struct UpgradeTrainAction {
    int TrainId = 0;
};

}
