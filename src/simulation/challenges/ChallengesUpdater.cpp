/*
 * Finds what an event means in one constant table, which ties a challenge type to its family and
 * to the event that moves it. TriggerEvent applies each matching rule to both challenges, and the
 * helpers pass over a challenge of another type. Initialize has to come before the events, because
 * they build on the Progress and Achieved it sets.
 */
#include "simulation/challenges/ChallengesUpdater.h"

#include "game_state/model/BWModel.h"
#include "platform/core/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Branwick::inline Server {

namespace ChallengesUpdater {

namespace {

enum class Family { Goal, Limit, Ban };

// A type has one row, but an event may have several: BridgeBuilt drives a goal, a limit and a ban.
struct Rule {
    ChallengeType Type;
    Family Kind;
    ChallengeEventType Event;
};

using enum ChallengeType;
using enum ChallengeEventType;

// clang-format off
constexpr Rule Rules[] = {
    {BlowUpXTrains,                       Family::Goal,  TrainCrashed},
    {BuildAtLeastXRailTiles,              Family::Goal,  RailsBuilt},
    {BuildXBridges,                       Family::Goal,  BridgeBuilt},
    {BuildXTunnels,                       Family::Goal,  TunnelBuilt},
    {DeliverAtLeastXTrains,               Family::Goal,  TrainDelivered},
    {DestroyObjectsAtLeastForXDollars,    Family::Goal,  ObjectDestroyed},
    {DoWrongDeliverXTimes,                Family::Goal,  WrongDelivery},
    {EarnAtLeastXDollars,                 Family::Goal,  FundsAdded},
    {SpentAtLeastXDollars,                Family::Goal,  FundsSpent},
    {DoNotBuildMoreThanXRailTiles,        Family::Limit, RailsBuilt},
    {DoNotBuyMoreThanXEngines,            Family::Limit, EngineBought},
    {DoNotDestroyObjectsMoreThanXDollars, Family::Limit, ObjectDestroyed},
    {DoNotBuildMoreThanXBridges,          Family::Limit, BridgeBuilt},
    {DoNotBuildMoreThanXTunnels,          Family::Limit, TunnelBuilt},
    {DoNotCrashTrains,                    Family::Ban,   TrainCrashed},
    {NoWrongDelivers,                     Family::Ban,   WrongDelivery},
    {DoNotBuildBridges,                   Family::Ban,   BridgeBuilt},
    {DoNotBuildTunnels,                   Family::Ban,   TunnelBuilt},
    {DoNotDestroyRails,                   Family::Ban,   RailsDestroyed},
    {DoNotPause,                          Family::Ban,   Paused},
    {DoNotStopTrains,                     Family::Ban,   TrainStopped},
    {DoNotUpgradeEngines,                 Family::Ban,   EngineUpgraded},
    {DoNotReverseTrains,                  Family::Ban,   TrainReversed},
};
// clang-format on

// A type this version does not know is a goal that nothing advances.
Family FamilyOf(ChallengeType type) {
    const auto* rule = std::ranges::find(Rules, type, &Rule::Type);
    return rule == std::end(Rules) ? Family::Goal : rule->Kind;
}

// A ban ignores the value. A limit gets it negated: 3 tiles against a limit of 10 leave 7. A plain
// minus would overflow for the smallest int.
void Apply(BWModel& model, const Rule& rule, int value) {
    if (rule.Kind == Family::Ban)
        FailChallenge(model, rule.Type);
    else
        UpdateProgress(model, rule.Type, rule.Kind == Family::Goal ? value : WrappingSubtract(0, value));
}

}

bool InitiallyAchieved(ChallengeType type) {
    return FamilyOf(type) != Family::Goal;
}

void Initialize(BWModel& model) {
    for (ChallengeInfoProperty* challenge : {&model.GeneralModel.ChallengeA, &model.GeneralModel.ChallengeB}) {
        // This comes first because a limit copies its argument into its progress below.
        if (challenge->Argument.V() == 0)
            challenge->Argument.SetV(1);
        Initialize(*challenge);
    }
}

void Initialize(ChallengeInfoProperty& challenge) {
    const Family family = FamilyOf(challenge.Type.V());
    challenge.Achieved.SetV(family != Family::Goal);
    challenge.Progress.SetV(family == Family::Limit ? challenge.Argument.V() : 0);
}

void TriggerEvent(BWModel& model, ChallengeEventType type, int value) {
    // Each declared event has a row, so only a number outside the enum is refused. A new event
    // needs a row before it can be triggered.
    if (std::ranges::count(Rules, type, &Rule::Event) == 0)
        throw std::out_of_range(fmt::format("type: {} is no challenge event", int(type)));
    // A negative value would give a limit some of its allowance back: -50 would raise what is left
    // by 50.
    if (type == ObjectDestroyed && value <= 0)
        return;

    for (const Rule& rule : Rules)
        if (rule.Event == type)
            Apply(model, rule, value);
}

void FailChallenge(BWModel& model, ChallengeType type) {
    FailChallenge(model.GeneralModel.ChallengeA, type);
    FailChallenge(model.GeneralModel.ChallengeB, type);
}

void FailChallenge(ChallengeInfoProperty& challenge, ChallengeType type) {
    if (challenge.Type.V() == type && challenge.Achieved.V())
        challenge.Achieved.SetV(false);
}

void UpdateProgress(BWModel& model, ChallengeType type, int value) {
    UpdateProgress(model.GeneralModel.ChallengeA, type, value);
    UpdateProgress(model.GeneralModel.ChallengeB, type, value);
}

void UpdateProgress(ChallengeInfoProperty& challenge, ChallengeType type, int value) {
    if (challenge.Type.V() != type)
        return;

    // Added as doubles, since the sum of two ints may not fit an int, while a double holds it
    // exactly.
    const int progress = TruncateToInt(double(challenge.Progress.V()) + value);
    challenge.Progress.SetV(progress);

    // A limit of 10 is still kept at progress 0, when exactly 10 are used up, and is lost at -1.
    // Bans are not driven through here by events.
    if (FamilyOf(type) != Family::Goal) {
        if (progress < 0)
            FailChallenge(challenge, type);
    } else if (progress >= challenge.Argument.V() && !challenge.Achieved.V()) {
        // A goal once achieved stays so, even if a negative value later takes its progress below
        // the argument.
        challenge.Achieved.SetV(true);
    }
}

}

}
