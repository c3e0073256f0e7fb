/*
 * Takes an object out of the level along with the objects that share its link number, charging the
 * removal fee on request. Do decides once, from the object named in the call, whether the removal
 * may go ahead, then hands each group member with known parameters to DeleteObject. DeleteObject
 * charges, frees the approach rails and only then erases, since the first two steps still need the
 * record. Bridges, tunnels and electricity are recalculated after the entire group has gone, and
 * the statistics come last.
 */
#include "simulation/handlers/DeleteLevelObjectActionHandler.h"

#include "game_state/LevelHost.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "platform/core/Numbers.h"
#include "simulation/BWController.h"
#include "simulation/challenges/ChallengesUpdater.h"
#include "simulation/electricity/ElectricityUpdater.h"
#include "simulation/handlers/ChangeFundsActionHandler.h"

namespace Branwick::inline Server {

namespace {

// The bound is inclusive: a fee of exactly 100,000 earns the achievement, 99,999 does not.
constexpr int VandalFee = 100'000;

// An object, its production and its city share one id, so the three lists are cleared together.
// Otherwise a production or city would stay behind without its object.
void Erase(LevelObjectsModel& objects, const std::string& id) {
    objects.Objects.Remove(id);
    objects.Productions.Remove(id);
    objects.Cities.Remove(id);
}

// Tells the player when it is the money that is lacking.
bool MayRemove(const BWModel& model, const LevelObjectModel& object, const LevelObjectParameters& parameters,
               bool reduceFunds) {
    // Tested ahead of the fee, so a permanent object is refused without any message about money.
    if (parameters.IsPermanentChecked(object))
        return false;

    // Money equal to the fee is enough: with 500 in hand a fee of 500 passes and 501 does not. A
    // fee of 0 or less passes even when the player is in debt.
    const int fee = parameters.DestroyFeeChecked(object);
    if (!reduceFunds || fee <= 0 || model.GeneralModel.Money() >= fee)
        return true;
    if (!parameters.DoNotBlockDeletionChecked(object))
        LevelHost::Current().ShowNotEnoughMoneyAtPointer();
    return false;
}

// Ids of the objects to remove together. A link of 0 or less means the object stands alone. If a
// and b carry link 7 and c carries 0, asking for a gives a and b, asking for c gives c. The ids
// are copied into a list of their own, so Do can erase objects while walking it.
std::vector<std::string> GroupOf(const LevelObjectsModel& objects, const std::string& id) {
    const int link = objects.Objects[id].LinkedObjectsId.V();
    if (link <= 0)
        return {id};

    std::vector<std::string> group;
    for (const auto& [memberId, member] : objects.Objects)
        if (member.LinkedObjectsId.V() == link)
            group.push_back(memberId);
    return group;
}

// Lets the player remove the track that led onto this piece of a bridge or tunnel.
void ReleaseApproaches(BWModel& model, const LevelObjectModel& piece, const LevelObjectParameters& parameters) {
    const TerrainModel& terrain = model.TerrainModel;
    RailsModel& rails = model.RailsModel;
    const DirectionMask deck = parameters.IsTunnel ? RailsModelUtils::GetTunnelMask(terrain, rails, piece.Cell.V())
                                                   : RailsModelUtils::GetBridgeMask(terrain, rails, piece.Cell.V());
    // The mask holds the two ways the deck runs. Whichever comes first is taken as ahead and the
    // other as behind; the order does not matter, as both sides are treated alike below.
    const Direction ahead = deck.FirstDirection();
    const Direction behind = deck.Without(ahead).FirstDirection();

    for (const Vector2I cell : LevelObjectModelUtils::GetAffectedCells(piece, parameters, terrain)) {
        const int next = TerrainModelUtils::GetCellIndex(terrain, cell + ahead.Delta());
        const int previous = TerrainModelUtils::GetCellIndex(terrain, cell + behind.Delta());
        // A negative index stands for a cell off the terrain and must not reach SetAt. The walk
        // ends there.
        if (next < 0 || previous < 0)
            break;
        // Only the deck's own directions are released. A neighbour's protection in other
        // directions, such as that of a crossing track, stays.
        for (const int index : {next, previous})
            rails.Undeletable.SetAt(index, rails.Undeletable[index].Without(deck));
    }
}

// Runs once per call to Do, with the type and fee of the object named there, however many linked
// objects went with it.
void CountRemoval(BWModel& model, const LevelObjectParameters& parameters, int fee) {
    using UserStat::Stat;
    switch (parameters.Type) {
        case LevelObjectType::ConstructionEquipment: UserStat::Add(Stat::ConstructionEquipmentRemoved, fee); break;
        case LevelObjectType::Animal: UserStat::Add(Stat::AnimalsRemoved, 1); break;
        case LevelObjectType::Tree: UserStat::Add(Stat::TreesRemoved, 1); break;
        case LevelObjectType::Other: break;
    }
    if (parameters.IsBridge) {
        UserStat::Add(Stat::BridgesOrTunnelsRemoved, 1);
        ChallengesUpdater::TriggerEvent(model, ChallengeEventType::RailsDestroyed, 1);
    }
    // The fee is the object's price of removal, so this counts even when no money was taken.
    if (fee >= VandalFee) {
        UserStat::SetAchievement(UserStat::Achievement::AchievementVandal);
        UserStat::Building100KDestroyed = true;
    }
    UserStat::ObjectRemoved = true;
}

}

void DeleteLevelObjectActionHandler::HandleAction(BWModel& model, const DeleteLevelObjectAction& action, BWClient&,
                                                  BWController& controller) {
    Do(model, controller, action.RuntimeId, action.ReduceFunds, action.Force);
}

void DeleteLevelObjectActionHandler::Do(BWModel& model, BWController& controller, const std::string& runtimeId,
                                        bool reduceFunds, bool force) {
    LevelObjectsModel& objects = model.LevelObjectsModel;
    if (!objects.Objects.ContainsKey(runtimeId))
        return;

    // Held, for the record and its parameters are still read after it has left the model.
    const std::shared_ptr<const LevelObjectModel> object = objects.Objects.Share(runtimeId);
    // Without parameters there is no fee, type or permanence to go by, so just this record is
    // erased: no charge, no linked objects, no statistics.
    const LevelObjectParameters* parameters = object->GetParameters(controller);
    if (!parameters)
        return Erase(objects, runtimeId);

    const bool isEditing = LevelHost::Current().IsEditing();
    // Editing or force skips both tests, the one for permanence and the one for money.
    if (!isEditing && !force && !MayRemove(model, *object, *parameters, reduceFunds))
        return;

    for (const std::string& id : GroupOf(objects, runtimeId)) {
        // Looked up for each member, since linked objects may be of different kinds with different
        // fees.
        if (const LevelObjectParameters* memberParameters = objects.Objects[id].GetParameters(controller))
            DeleteObject(model, id, *memberParameters, reduceFunds, controller);
        else
            Erase(objects, id);
    }

    // Waits until the loop is done, so that no half-removed bridge is worked out. Electricity
    // follows because it has to see the new state of the rails.
    if (parameters->IsBridge || parameters->IsTunnel) {
        RailsModelUtils::RecalculateBridgesAndTunnels(true, model, controller);
        ElectricityUpdater::RecalculateEnergized();
    }
    if (!isEditing)
        CountRemoval(model, *parameters, parameters->DestroyFeeChecked(*object));
}

void DeleteLevelObjectActionHandler::DeleteObject(BWModel& model, const std::string& runtimeId,
                                                  const LevelObjectParameters& parameters, bool reduceFunds,
                                                  BWController& controller) {
    const LevelObjectModel* object = model.LevelObjectsModel.Objects.Find(runtimeId);
    if (!object)
        return;

    if (reduceFunds) {
        const int fee = parameters.DestroyFeeChecked(*object);
        // Turns a fee of 250 into a change of -250. Plain negation would overflow for the lowest
        // int.
        const int change = WrappingSubtract(0, fee);
        ChangeFundsActionHandler::ChangeFunds(model, controller, change);
        LevelHost::Current().ShowFundsChangeAboveLevelObject(change, runtimeId);
        ChallengesUpdater::TriggerEvent(model, ChallengeEventType::ObjectDestroyed, fee);
    }
    // Has to come before Erase, as it reads the piece's cell from the record that Erase removes.
    if (parameters.IsBridge || parameters.IsTunnel)
        ReleaseApproaches(model, *object, parameters);
    Erase(model.LevelObjectsModel, runtimeId);
}

}
