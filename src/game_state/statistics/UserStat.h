// Reports statistics and achievements to the platform, by the names of the members below, and keeps the per-level
// bookkeeping from which achievements are decided.
#pragma once

#include "utility/grid/DirectionMask.h"
#include "utility/text/EnumNames.h"

#include <map>
#include <set>
#include <string>

namespace Branwick::inline Shared {

namespace UserStat {

// clang-format off
BRANWICK_ENUM(Stat,
    Stars, Levels, TrackTilesAtFinish, SimTrains, VisitedStations, LocosInGarage, LocosUpgradedAtLevel, CrashAndRepair,
    BridgesAtFinish, TrainsWithOneVagonInARow, StarTasksFailed, TrackTiles, AnimalsRemoved, TreesRemoved,
    TrainsTransported, TrainsBlownUp, WrongDestination, Bankrupt, Paused, ConstructionEquipmentRemoved, BridgesBuilt,
    TunnelsBuilt, LocosRepaired, LocosBought, LocosUpgraded, BridgesOrTunnelsRemoved, ProductionsBuiltTotal)

BRANWICK_ENUM(Achievement,
    AchievementNonStop, AchievementCloseCall, AchievementVandal, AchievementLuckyVandal, AchievementOuroboros,
    AchievementHighlander, AchievementTheTortoise, AchievementTheHare, AchievementTheHareWithAnEspresso,
    AchievementGetOutMyWay, AchievementOneWay, AchievementSquander, AchievementToTheEyeballs,
    AchievementJewelryAccuracy, AchievementAtTheLastMoment, AchievementMultilevelRoad, AchievementRelocation,
    AchievementCommonCause, AchievementForgotSomething, AchievementWithoutALunchBreak, AchievementLivingItLarge,
    AchievementForgotten)
// clang-format on

// What is reported while this is false is dropped.
bool Allowed();

void Add(Stat stat, int value);
void IncreaseTo(Stat stat, int value);
void SetAchievement(Achievement achievement);

// Track and a bridge share a cell. Reported once per process: every recalculation of the decks finds it again.
void AwardMultilevelRoad();
inline bool MultilevelRailroadAchieved = false;

// Starts the bookkeeping below afresh, for a new level.
void Cleanup();

inline int MaxSimultaneouslyRunningTrains = 0;
inline std::map<int, std::set<std::string>> VisitedStations;  // by train
inline int LocosUpgradedAtLevel = 0;
inline std::map<int, int> TrainRepairs;  // by train
inline int BridgesBuilt = 0;
inline int TrainsWithOneVagonInARow = 0;
inline bool Paused = false;  // by the player
inline bool Building100KDestroyed = false;
inline float LevelSpeed = -1;                          // -1 until recorded, 0 once the speed has changed
inline std::map<int, DirectionMask> TunnelDirections;  // the ways trains passed each tunnel cell
inline bool PartialLoaded = false;
inline bool ObjectRemoved = false;
inline std::map<int, std::string> DispatchedFromStation;  // by train
inline std::map<std::string, std::string> WorkersSource;  // where a production's latest workers came from
inline bool AllProductionIdle = false;
inline int FirstTrainId = -1;
inline int FirstTrainArriveCount = 0;
inline bool FirstArrivedLast = false;
inline std::set<int> TrainControlled;  // since their last dispatch
inline int LastTrainDelivered = -1;

}

}
