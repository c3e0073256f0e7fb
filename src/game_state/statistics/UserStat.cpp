/*
 * Passes statistics and achievements on to the current LevelHost, provided that it allows them,
 * and resets the bookkeeping kept in the header.
 */
#include "game_state/statistics/UserStat.h"

#include "game_state/LevelHost.h"
#include "platform/core/Runtime.h"

namespace Branwick::inline Shared {

namespace UserStat {

namespace {

// Shutdown clears the multilevel flag too, which Cleanup leaves alone, so starting a new level
// does not allow a second report.
const ResetOnShutdown reset{[] {
    Cleanup();
    MultilevelRailroadAchieved = false;
}};

}

bool Allowed() {
    return LevelHost::Current().AllowsStatistics();
}

void Add(Stat stat, int value) {
    if (Allowed())
        LevelHost::Current().StatAdd(EnumName(stat), value);
}

void IncreaseTo(Stat stat, int value) {
    if (Allowed())
        LevelHost::Current().StatIncreaseTo(EnumName(stat), value);
}

void SetAchievement(Achievement achievement) {
    if (Allowed())
        LevelHost::Current().Achieve(EnumName(achievement));
}

void AwardMultilevelRoad() {
    // A crossing built in the editor must not use up the one report.
    if (MultilevelRailroadAchieved || !Allowed())
        return;
    MultilevelRailroadAchieved = true;
    SetAchievement(Achievement::AchievementMultilevelRoad);
}

void Cleanup() {
    MaxSimultaneouslyRunningTrains = 0;
    VisitedStations.clear();
    LocosUpgradedAtLevel = 0;
    TrainRepairs.clear();
    BridgesBuilt = 0;
    TrainsWithOneVagonInARow = 0;
    Paused = false;
    Building100KDestroyed = false;
    LevelSpeed = -1;
    TunnelDirections.clear();
    PartialLoaded = false;
    ObjectRemoved = false;
    DispatchedFromStation.clear();
    WorkersSource.clear();
    AllProductionIdle = false;
    // Train ids can be 0, so -1 stands for no train yet.
    FirstTrainId = -1;
    FirstTrainArriveCount = 0;
    FirstArrivedLast = false;
    TrainControlled.clear();
    // A new per-level variable in the header needs its own line in this function, or its value
    // carries over into the next level.
    LastTrainDelivered = -1;
}

}

}
