// Keeps a level's two optional challenges up to date. It has no step of its own: the simulation reports events to it.
// A goal is achieved once its progress reaches its argument; a limit starts achieved and counts down from its argument;
// a ban starts achieved and is lost at the first offence.
#pragma once

#include "game_state/Fwd.h"

namespace Branwick::inline Server {

enum class ChallengeEventType {
    TrainCrashed,
    TrainDelivered,
    WrongDelivery,
    BridgeBuilt,
    TunnelBuilt,
    RailsBuilt,
    RailsDestroyed,
    Paused,
    TrainStopped,
    EngineUpgraded,
    ObjectDestroyed,
    FundsAdded,
    FundsSpent,
    EngineBought,
    TrainReversed,
};

namespace ChallengesUpdater {

// True of the limits and the bans.
bool InitiallyAchieved(ChallengeType type);

// Starts both challenges over. An argument of 0 becomes 1.
void Initialize(BWModel& model);
void Initialize(ChallengeInfoProperty& challenge);

// The value is a count or an amount of money. Throws std::out_of_range for a number that is no event.
void TriggerEvent(BWModel& model, ChallengeEventType type, int value);

// These touch only a challenge of the given type.
void FailChallenge(BWModel& model, ChallengeType type);
void FailChallenge(ChallengeInfoProperty& challenge, ChallengeType type);
void UpdateProgress(BWModel& model, ChallengeType type, int value);
void UpdateProgress(ChallengeInfoProperty& challenge, ChallengeType type, int value);

}

}
