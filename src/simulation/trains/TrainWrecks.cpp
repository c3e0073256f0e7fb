/*
 * Trains are wrecked in two stages. BreakTrain, which other code may call in the middle of a pass,
 * just queues the train, and WreckBrokenTrains later takes the whole queue and applies the
 * consequences: challenge event, broken flags, crater, charges and colour limit. The queue is
 * shared by the file rather than owned by a level, so records are matched to the model before use.
 * A train therefore stays on the field between the two calls.
 */
#include "simulation/trains/TrainWrecks.h"

#include "game_state/LevelHost.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "simulation/BWController.h"
#include "simulation/Craters.h"
#include "simulation/challenges/ChallengesUpdater.h"
#include "simulation/color_trains/ColorTrainsUpdater.h"
#include "simulation/handlers/ChangeFundsActionHandler.h"
#include "simulation/trains/TrainsUpdater.h"

#include <algorithm>
#include <utility>

namespace Branwick::inline Server {

namespace {

constexpr int CraterRadius = 1;
constexpr int PassengerExpressLoss = 10000;

// A train can break while the game is paused, and its level can end before the next pass: the record shares it.
struct BrokenTrain {
    std::shared_ptr<TrainModel> Train;
    std::optional<Vector2I> CollisionPoint;
};

std::vector<BrokenTrain> BrokenTrains;

const ResetOnShutdown reset{[] { BrokenTrains.clear(); }};

// True when the engine and at least one car are both on a bridge or both in a tunnel. An engine up
// there with all its cars on the ground does not count.
bool IsOnDeck(const TrainModel& train) {
    return std::ranges::any_of(train.Vagons, [&](const VagonModel& car) {
        return (train.Engine.OnBridge.V() && car.OnBridge.V()) || (train.Engine.InTunnel.V() && car.InTunnel.V());
    });
}

// Only track that the player may remove is blasted.
void BlastAround(BWModel& model, BWController& controller, Vector2I center) {
    // Radius 1 gives the 3 by 3 square, so up to nine cells are blasted, the centre included.
    for (int row = -CraterRadius; row <= CraterRadius; ++row) {
        for (int column = -CraterRadius; column <= CraterRadius; ++column) {
            const Vector2I cell = center + Vector2I(column, row);
            if (!RailsModelUtils::GetRails(model.TerrainModel, model.RailsModel, cell).IsEmpty() &&
                RailsModelUtils::GetUndeletable(model.TerrainModel, model.RailsModel, cell).IsEmpty())
                Craters::Blast(model, controller, cell);
        }
    }
}

void ChargeForSpecialTrain(BWModel& model, BWController& controller, const TrainModel& train) {
    using enum EngineSpecialMechanics;
    const SynchronizeObjectParametersAction& configuration = controller.Configuration;
    const EngineSpecialMechanics kind =
        configuration.EngineObjectParameters.at(train.Engine.PrefabId.V()).SpecialMechanics;
    if (kind == LongNonControllableTrain)
        TrainWrecks::LoseLongTrain(model);

    // For the other kinds the loss grows with the cars: 3 rewarded cars at a reward of 200 give
    // -600. A lost long train is charged this way too.
    const int change = kind == HogwartsExpress || kind == UshuaiaTrain
                           ? -PassengerExpressLoss
                           : WrappingMultiply(-train.RewardedVagonsCount.V(),
                                              configuration.Settings.GetReward(train.ResourceType.V()));
    ChangeFundsActionHandler::ChangeFunds(model, controller, change);

    const Vector2I cell = train.Engine.Cell.V();
    LevelHost::Current().ShowFundsChange(change, TerrainModelUtils::GetCellCenter(model.TerrainModel, cell.X, cell.Y));
}

void Wreck(BWModel& model, BWController& controller, TrainModel& train, std::optional<Vector2I> collisionPoint) {
    ChallengesUpdater::TriggerEvent(model, ChallengeEventType::TrainCrashed, 1);
    train.IsBroken.SetV(true);
    // Off the field from here on: Advance skips the train, and a special one is removed by a
    // following pass.
    train.Engine.IsDispatched.SetV(false);

    if (collisionPoint && !IsOnDeck(train))
        BlastAround(model, controller, *collisionPoint);
    if (train.IsSpecial.V())
        ChargeForSpecialTrain(model, controller, train);

    // Its colour has still to be delivered, so it no longer counts against the limit.
    ModelProperty<int>& scheduled = model.ColorTrainsModel.TrainsScheduled;
    // Taking the maximum first keeps the count from going below zero: 3 becomes 2, and 0 stays 0.
    if (ColorTrainsUpdater::IsColoredResource(train.ResourceType.V()))
        scheduled.SetV(std::max(scheduled.V(), 1) - 1);
}

}

void TrainsUpdater::BreakTrain(TrainModel& trainModel, std::optional<Vector2I> collisionPoint) {
    auto train = std::static_pointer_cast<TrainModel>(trainModel.shared_from_this());
    // A train broken twice before the queue is emptied is charged once, and the collision point of
    // the first call stands.
    if (std::ranges::count(BrokenTrains, train, &BrokenTrain::Train) == 0)
        BrokenTrains.push_back({std::move(train), collisionPoint});
}

void TrainWrecks::WreckBrokenTrains(BWModel& model, BWController& controller) {
    // The queue is emptied before any wrecking, so a train broken meanwhile waits for the next
    // call instead of changing the list being walked.
    std::vector<BrokenTrain> broken = std::exchange(BrokenTrains, {});
    std::erase_if(broken, [&](const BrokenTrain& record) { return record.Train->Root() != &model; });
    if (broken.empty())
        return;

    // Counted for the batch, as is the single explosion sound below.
    UserStat::Add(UserStat::Stat::TrainsBlownUp, int(broken.size()));
    for (const BrokenTrain& record : broken)
        Wreck(model, controller, *record.Train, record.CollisionPoint);
    LevelHost::Current().PlayExplosionSound();
}

void TrainWrecks::LoseLongTrain(BWModel& model) {
    model.GeneralModel.DefeatReason.SetV(DefeatReason::LongTrainCrashed);
    model.GeneralModel.IsPaused.SetV(true);
}

}
