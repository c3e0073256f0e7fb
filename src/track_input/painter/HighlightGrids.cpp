/*
 * Fills the level's shared array of cell highlights, one entry per cell index, for building or for
 * demolition. Each pass writes the whole picture in layers, so where two apply to a cell, the
 * order of the loops decides which one shows. Listeners are notified once, after the last layer.
 * RailsController subscribes both functions to requests raised through RailsRuntime.
 */
#include "track_input/painter/HighlightGrids.h"

#include <algorithm>

#include "game_state/GameCaches.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "simulation/BWController.h"
#include "track_input/gamepad/GamepadInfo.h"
#include "track_input/gamepad/GamepadTargets.h"
#include "track_input/painter/RailsPainter.h"

namespace Branwick::inline Client {
namespace {

bool IsAvailable(const TerrainModel& terrain, int index) {
    const Vector4I levels = TerrainModelUtils::GetSurfaceLevels(terrain, index);
    // Corners at 1, 1, 2, 2 differ by 1 and pass; 1, 1, 2, 3 differ by 2 and fail.
    return TerrainModelUtils::HighestCorner(levels) - TerrainModelUtils::LowestCorner(levels) < 2 &&
           !GameCaches::IsNotBuildable(index);
}

bool IsStartPoint(const BWModel& model, int index) {
    const DirectionMask track = model.RailsModel.Rails[index];
    // A single valid rail counts without asking the painter; only a valid pair must still have a
    // direction in which the painter could build.
    if (!RailsUtils::IsValidPair(track))
        return RailsUtils::IsValidRail(track);

    const Vector2I cell = TerrainModelUtils::GetCell(model.TerrainModel, index);
    return std::ranges::any_of(
        Direction::All, [&](Direction dir) { return RailsPainter::CanBuild(model, cell.X, cell.Y, dir, false); });
}

}

void HighlightGrids::ShowBuildingGrid(bool excludeRails) {
    const BWModel& model = Game::Model();
    RailsRuntime& runtime = Game::Runtime().RailsRuntime;
    std::vector<CellHilight>& highlights = runtime.CellHilights;
    // The loops below index by cell without bounds checks, so an array of another size is left
    // untouched and nobody is notified.
    if (GameCaches::CellsCount() != std::ssize(highlights))
        return;

    for (int index = 0; index < std::ssize(highlights); ++index) {
        if (!IsAvailable(model.TerrainModel, index))
            highlights[index] = CellHilight::None;
        else
            highlights[index] =
                !excludeRails && IsStartPoint(model, index) ? CellHilight::CanBuildRails : CellHilight::Available;
    }
    for (const int index : LevelObjectModelUtils::GetBlockedCells(model, Game::Controller()))
        highlights[index] = CellHilight::None;
    // Runs after the blocked cells, so a cell already set to None stays None even if its object is
    // deletable, while a start point gives way to Deletable.
    for (const int index : LevelObjectModelUtils::GetDeletableCells(model, Game::Controller()))
        if (highlights[index] != CellHilight::None)
            highlights[index] = CellHilight::Deletable;
    if (GamepadInfo::IsAlive())
        GamepadTargets::OfferStartPoints();
    runtime.NotifyChanged();
}

void HighlightGrids::ShowDestroyGrid() {
    const BWModel& model = Game::Model();
    RailsRuntime& runtime = Game::Runtime().RailsRuntime;
    RailsRuntime::ClearHighlights(true);

    for (const auto& [id, object] : model.LevelObjectsModel.Objects) {
        const LevelObjectParameters* parameters = object.GetParameters(Game::Controller());
        // Objects without parameters are skipped, as are permanent and immutable ones.
        if (parameters && !parameters->IsPermanentChecked(object) && !parameters->IsImmutable)
            for (const int index :
                 LevelObjectModelUtils::GetAffectedCellIndices(object, *parameters, model.TerrainModel))
                runtime.CellHilights.at(index) = CellHilight::Deletable;
    }
    // Comes after the objects, so a cell with both shows RefundRails.
    for (int index = 0; index < GameCaches::CellsCount(); ++index) {
        const DirectionMask track = model.RailsModel.Rails[index];
        // Track equal to its undeletable mask is wholly fixed; one extra rail beside the fixed
        // ones makes the masks differ and the cell qualifies.
        if (RailsUtils::IsValidTrack(track) && track != model.RailsModel.Undeletable[index])
            runtime.CellHilights.at(index) = CellHilight::RefundRails;
    }
    if (GamepadInfo::IsAlive())
        GamepadTargets::OfferDemolitions();
    runtime.NotifyChanged();
}

}
