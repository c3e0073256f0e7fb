/*
 * A pass scales time by the game speed, clears the shared track and collision records, then takes
 * the trains one at a time: change the speed, move the engine, lay out the cars. Work that
 * concerns all trains follows, in a fixed order: finished special trains are removed, collisions
 * detected, occupancy published and broken trains wrecked. Braking to a halt can reverse a train,
 * which starts another pass inside this one, so state read before such a call has to be checked
 * again after it.
 */
#include "simulation/trains/TrainsUpdater.h"

#include "game_state/rules/RailsModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "platform/core/Runtime.h"
#include "simulation/BWController.h"
#include "simulation/challenges/ChallengesUpdater.h"
#include "simulation/handlers/ControlTrainActionHandler.h"
#include "simulation/trains/TrackOccupancy.h"
#include "simulation/trains/TrainCollisions.h"
#include "simulation/trains/TrainCurves.h"
#include "simulation/trains/TrainPlacement.h"
#include "simulation/trains/TrainWrecks.h"

#include <algorithm>

namespace Branwick::inline Server {

namespace {

constexpr float FogSpeedFactor = 0.3f;

// Of the trains that have left the level, for which curves may still be kept.
constexpr std::size_t ForgottenTrainsKept = 64;

const ResetOnShutdown reset{[] { TrainsUpdater::SlowedCells.clear(); }};

// The flag is cleared when the uncapped speed exceeds the top speed, not when it merely equals it,
// so a pass without time leaves it alone for a train already at its top.
void Accelerate(TrainModel& train, const GameConfiguration& settings, const EngineParameters& engine, float step) {
    const TrainModel::HotValues& now = train.Hot();
    const float speed = now.Speed + step * settings.GetEngineAcceleration(engine, now.RewardedVagonsCount);
    const float topSpeed = settings.GetEngineSpeed(engine);
    train.Speed.SetV(std::min(speed, topSpeed));

    // Until then a one-way station must not turn the train round a second time.
    if (speed > topSpeed && now.ForceReverse)
        train.ForceReverse.SetV(false);
}

void Brake(BWModel& model, BWController& controller, TrainModel& train, const EngineParameters& engine, float step) {
    const GameConfiguration& settings = controller.Configuration.Settings;
    const float speed = train.Speed.V() - step * settings.GetEngineDeceleration(engine, train.RewardedVagonsCount.V());
    train.Speed.SetV(std::max(speed, 0.f));
    // Strictly below zero: a pass without time takes nothing off, so the nested pass of a reversal
    // does not set off a second one here. A standing train gets here again in later passes, which
    // is why the stop event has its own flag.
    if (speed < 0) {
        if (train.TriggerStopEvent.V()) {
            train.TriggerStopEvent.SetV(false);
            ChallengesUpdater::TriggerEvent(model, ChallengeEventType::TrainStopped, 1);
        }
        if (train.ForceReverse.V())
            ControlTrainActionHandler::ApplyAction(model, controller, train, ControlTrainActionType::Reverse, false);
    }
}

// At most one cell is entered per pass; whatever is left over is carried into the next.
void MoveEngine(BWModel& model, BWController& controller, int trainId, TrainModel& train, float step) {
    VagonModel& engine = train.Engine;
    const VagonModel::HotValues& now = engine.Hot();
    // Membership rather than the number of matches, so overlapping fogs slow the engine no more
    // than one does.
    const bool inFog = std::ranges::count(TrainsUpdater::SlowedCells, now.Cell) > 0;
    const float distance = now.CellDistance + (inFog ? FogSpeedFactor : 1) * (step * train.Hot().Speed);
    engine.CellDistance.SetV(distance);

    const float length = TrainCurves::Of(trainId)
                             .Get(model, now.Cell, Direction::None, now.RailsMask, now.OnBridge, now.InTunnel)
                             .Length();
    // With a rail of length 1 and a distance of 1.2, the engine starts 0.2 into the next cell. The
    // side it enters by is the opposite of the one it left by.
    if (distance >= length) {
        const Direction exit = engine.OutDirection();
        TrainsUpdater::PlaceEngineToCell(model, controller, trainId, now.Cell + exit.Delta(), exit.Negative(),
                                         distance - length);
    }
}

// Returns whether the train is under power.
bool Advance(BWModel& model, BWController& controller, int trainId, float step) {
    TrainModel* const train = model.TrainsModel.Trains.Find(trainId);
    // Evaluated afresh at each call, since braking and moving can both take the train off the
    // field.
    const auto isOnField = [train] { return train && train->Engine.Hot().IsDispatched; };
    if (!isOnField())
        return false;

    const EngineParameters& engine =
        controller.Configuration.EngineObjectParameters.At(train->Engine.Hot().PrefabNumber);
    // Read before the train moves, so one that comes home or breaks in this pass is still counted,
    // while one that is slowing down is not.
    const bool running = !train->Hot().IsStopped;
    if (running)
        Accelerate(*train, controller.Configuration.Settings, engine, step);
    else
        Brake(model, controller, *train, engine, step);

    // A reversal may have wrecked it, and a move may bring it home.
    if (isOnField())
        MoveEngine(model, controller, trainId, *train, step);
    if (isOnField())
        TrainPlacement::LayOutCars(model, controller, trainId, *train);
    return running;
}

void RemoveFinishedSpecialTrains(BWModel& model) {
    // The ids are gathered first because removing from the collection while iterating over it
    // would disturb the loop.
    std::vector<int> finished;
    for (const auto& [id, train] : model.TrainsModel.Trains)
        if (train.Hot().IsSpecial && !train.Engine.Hot().IsDispatched)
            finished.push_back(id);
    for (const int id : finished)
        model.TrainsModel.Trains.Remove(id);
}

}

void TrainsUpdater::UpdateModel(BWModel& model, BWController& controller, float dt) {
    if (!model.GeneralModel.IsPaused.V())
        UpdateModelImpl(model, controller, dt);
}

void TrainsUpdater::UpdateModelImpl(BWModel& model, BWController& controller, float dt) {
    // At game speed 3, a dt of 0.02 gives a step of 0.06.
    const float step = model.GeneralModel.Speed.V() * dt;
    TrackOccupancy::Clear();
    TrainCollisions::ForgetLaidOut();
    // With 10 trains, the curves are dropped once more than 84 are held.
    if (TrainCurves::Count() > 2 * std::size_t(model.TrainsModel.Trains.Count()) + ForgottenTrainsKept)
        TrainCurves::ForgetAll();

    // A train that reverses runs a nested pass, which may remove others: walk a copy of the ids.
    int running = 0;
    for (const int id : model.TrainsModel.Trains.Keys())
        running += Advance(model, controller, id, step);

    // Comes before the wrecking below, so a special train wrecked in a nested pass is still in the
    // model when the outer Advance looks at it again.
    RemoveFinishedSpecialTrains(model);
    TrainCollisions::Detect(model, controller);
    TrackOccupancy::Publish(model, controller);
    TrainWrecks::WreckBrokenTrains(model, controller);
    UserStat::MaxSimultaneouslyRunningTrains = std::max(UserStat::MaxSimultaneouslyRunningTrains, running);
}

}
