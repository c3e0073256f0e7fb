/*
 * Writes the requested masks into the rails and, where asked, the undeletable layer, then
 * recomputes power once for the whole batch. Changes made by the user are also credited to
 * challenges and statistics, while other callers of SetRails can pass false to leave those alone.
 */
#include "simulation/handlers/SetRailsActionHandler.h"

#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "simulation/BWController.h"
#include "simulation/challenges/ChallengesUpdater.h"
#include "simulation/electricity/ElectricityUpdater.h"

namespace Branwick::inline Server {

namespace {

// True if the cell has a bridge whose lowest corner lies strictly above the highest corner of the
// ground. Ground reaching level 2 under a bridge at 2 does not count; under a bridge at 3 it does.
bool IsUnderBridge(const BWModel& model, Vector2I cell) {
    using namespace TerrainModelUtils;
    const TerrainModel& terrain = model.TerrainModel;
    return !RailsModelUtils::GetBridgeMask(terrain, model.RailsModel, cell).IsEmpty() &&
           HighestCorner(GetSurfaceLevels(terrain, cell)) <
               LowestCorner(RailsModelUtils::GetBridgeSurfaceLevels(terrain, model.RailsModel, cell));
}

void CreditPlayer(BWModel& model, Vector2I cell, DirectionMask old, DirectionMask laid) {
    // Counts a cell going from bare to railed or back. Changing the shape of existing track is
    // neither building nor destroying.
    if (old.IsEmpty() != laid.IsEmpty())
        ChallengesUpdater::TriggerEvent(
            model, laid.IsEmpty() ? ChallengeEventType::RailsDestroyed : ChallengeEventType::RailsBuilt, 1);
    if (!laid.IsEmpty() && IsUnderBridge(model, cell))
        UserStat::AwardMultilevelRoad();
}

}

void SetRailsActionHandler::HandleAction(BWModel& model, const SetRailsAction& action, BWClient&,
                                         BWController& controller) {
    SetRails(model, action.Rails, action.InitiatedByUser, controller);
}

void SetRailsActionHandler::SetRails(BWModel& model, const std::vector<SetRailsAction::RailsData>& rails, bool byUser,
                                     BWController&) {
    for (const SetRailsAction::RailsData& entry : rails) {
        const int index = TerrainModelUtils::GetCellIndex(model.TerrainModel, entry.X, entry.Y);
        // Has to precede the write below, which overwrites the old mask it compares with.
        if (byUser)
            CreditPlayer(model, {entry.X, entry.Y}, model.RailsModel.Rails[index], entry.RailsMask);
        model.RailsModel.Rails.SetAt(index, entry.RailsMask);
        if (entry.SetUndeletable)
            model.RailsModel.Undeletable.SetAt(index, entry.Undeletable);
    }
    ElectricityUpdater::RecalculateEnergized();
}

}
