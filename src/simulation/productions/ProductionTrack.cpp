// The track that belongs to a production: its exit, and the barrier of a customs.
#include "simulation/productions/ProductionsUpdater.h"

#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/ProductionModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "simulation/BWController.h"
#include "simulation/electricity/ElectricityUpdater.h"

namespace Branwick::inline Server {

namespace {

// Writes both layers together, so that the undeletable mask does not go stale. Cells off the map
// are skipped.
void SetTrack(BWModel& model, Vector2I cell, DirectionMask rails, DirectionMask undeletable) {
    const int index = TerrainModelUtils::GetCellIndex(model.TerrainModel, cell);
    if (index < 0)
        return;
    model.RailsModel.Rails.SetAt(index, rails);
    model.RailsModel.Undeletable.SetAt(index, undeletable);
}

// The exit ends in the first cell outside the footprint. There, and at the far end of a drive-through station, it joins
// whatever track the cell holds.
void LayExit(BWModel& model, const ProductionModelUtils::DispatchPosition& dispatch,
             const ProductionObjectParameters& parameters) {
    const Direction inwards = dispatch.InDirection;
    const Direction outwards = inwards.Negative();
    const DirectionMask straight = RailsUtils::Straight(inwards);

    Vector2I cell = dispatch.Cell;
    // An ExitLength of 2 visits three cells: straight track in the first two and a join in the
    // third. With a length of 0 the single cell is also the last, so the outer join takes
    // precedence over the drive-through one.
    for (int i = 0; i <= parameters.ExitLength; ++i, cell += outwards.Delta()) {
        DirectionMask rails = straight;
        if (i == parameters.ExitLength)
            rails = RailsUtils::MergedRails(model.TerrainModel, model.RailsModel, cell, inwards);
        else if (i == 0 && IsDrivethrough(parameters.SpecialMechanics))
            rails = RailsUtils::MergedRails(model.TerrainModel, model.RailsModel, cell, outwards);
        // Only the straight piece is undeletable; track that was merged in can still be removed.
        SetTrack(model, cell, rails, straight);
    }
}

}

void ProductionsUpdater::ChangeCustomsRailways(BWModel& model, BWController& controller, bool open,
                                               const std::string& productionId) {
    const auto line = ProductionModelUtils::GetCustomsBlockedCells(model, controller, productionId);
    if (!line)
        return;

    // A closed barrier has no track at all, and its undeletable mask is emptied along with it.
    // Opening restores both from the line's mask.
    const DirectionMask rails = open ? line->RailsMask : DirectionMask::Empty;
    for (Vector2I cell = line->Start; cell != line->End; cell += line->Step())
        SetTrack(model, cell, rails, rails);
    // Track has appeared or vanished, so power is worked out anew after the last cell.
    ElectricityUpdater::RecalculateEnergized();
}

// Does nothing for a production without a dispatch position. Power is not recomputed here, so a
// caller has to see to it, as the level restart does at its end.
void ProductionsUpdater::UpdateRailsUnderProduction(BWModel& model, const std::string& productionId,
                                                    BWController& controller, bool buildRails) {
    const auto dispatch = ProductionModelUtils::GetDispatchPosition(model, controller, productionId);
    if (!dispatch)
        return;

    const LevelObjectModel& object = model.LevelObjectsModel.Objects[productionId];
    // The footprint is cleared before the exit is laid, because the exit starts inside it; the
    // other way round its first cells would be wiped.
    for (const int index :
         LevelObjectModelUtils::GetAffectedCellIndices(object, *object.GetParameters(controller), model.TerrainModel))
        model.RailsModel.Rails.SetAt(index, DirectionMask::Empty);

    if (buildRails)
        LayExit(model, *dispatch, *ProductionModelUtils::FindParameters(model, controller, productionId));
}

}
