/*
 * Turns clicks on the ground into changes of track, sent to the simulation as actions. Click finds
 * the cell under the cursor and then either demolishes its track or switches its junction.
 * DestroyRailsSafe is also called for clicks on objects and by the gamepad, so the rules on what
 * must stay are kept there and not in Click. It works out the track to keep, gathers the cell and
 * the affected neighbours into one action, and sends that last.
 */
#include "track_input/demolition/TerrainController.h"

#include "game_state/actions/SetRailsAction.h"
#include "game_state/actions/SwitchArrowAction.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/audio/SoundPlayer.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/money/MoneyUtils.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWController.h"
#include "track_input/TrackTools.h"
#include "track_input/pointer/InputController.h"

namespace Branwick::inline Client {
namespace {

DirectionMask TrackOf(Vector2I cell) {
    return RailsModelUtils::GetRails(Game::Model().TerrainModel, Game::Model().RailsModel, cell);
}

DirectionMask UndeletableOf(Vector2I cell) {
    return RailsModelUtils::GetUndeletable(Game::Model().TerrainModel, Game::Model().RailsModel, cell);
}

/// Under a bridge the undeletable mask names the span, which the ground does not hold; on an approach it may name one
/// end of a curve, which then stays whole.
DirectionMask TrackToKeep(Vector2I cell) {
    // The intersection drops ends that are fixed but not part of the ground track, such as those
    // of a span overhead. What is left may be empty, a valid track, or a loose end that needs
    // completing below.
    const DirectionMask fixed = TrackOf(cell) & UndeletableOf(cell);
    if (fixed.IsEmpty() || RailsUtils::IsValidTrack(fixed))
        return fixed;

    const auto [first, second] = RailsUtils::SplitMask(TrackOf(cell));
    // Suppose that the track splits into rails A-B and A-C, and only C is fixed. The first rail
    // lacks C, so the second is returned and A-C stays whole. If neither rail holds all the fixed
    // ends, the entire track is kept.
    for (const DirectionMask rail : {first, second})
        if ((rail & fixed) == fixed)
            return rail;
    return TrackOf(cell);
}

void TrimJunction(SetRailsAction& action, Vector2I neighbour, Direction branch) {
    // Only a junction is trimmed, and only if a valid rail remains: one with ends A, B and C that
    // loses C becomes A-B. A neighbour with a single rail is left alone, as is a branch that is
    // undeletable.
    const DirectionMask track = TrackOf(neighbour);
    if (RailsUtils::IsValidPair(track) && RailsUtils::IsValidRail(track.Without(branch)) &&
        !UndeletableOf(neighbour).Contains(branch))
        action.Rails.push_back({neighbour.X, neighbour.Y, track.Without(branch)});
}

}

void TerrainController::Click(bool isChangeArrow) {
    // The ray is tested against this chunk's own collider, so a miss means that the cursor is not
    // over this chunk.
    const std::optional<RayHit> hit = Object().Get<Collider>().Cast(InputController::CursorRay());
    if (!hit)
        return;

    const Vector2I cell = TerrainModelUtils::GetCell(hit->Point);
    const InterfaceRuntime& mode = Game::Runtime().InterfaceRuntime;
    // In the level editor demolition mode does not demolish here, and the click falls through to
    // the junction tests.
    if (mode.IsDestroying && !LevelLoader::IsEditing()) {
        DestroyRailsSafe(cell);
    } else if (!CanSwitch(cell)) {
        if (mode.IsBuildingSpan())
            TrackTools::Used.Raise();
    } else if (isChangeArrow) {
        Switch(cell);
    }
}

void TerrainController::DestroyRailsSafe(Vector2I cell) {
    const DirectionMask track = TrackOf(cell);
    const DirectionMask keep = TrackToKeep(cell);
    // A bare cell ends here too, as nothing is kept of nothing and the two masks are equal.
    if (!RailsUtils::IsValidTrack(track) || keep == track)
        return;

    SetRailsAction action{.Rails = {{cell.X, cell.Y, keep}}, .InitiatedByUser = true};
    // For each end that goes, the neighbour on that side is asked to drop its branch pointing
    // back, which is the opposite direction seen from there.
    for (const Direction& dir : Direction::All)
        if (track.Without(keep).Contains(dir))
            TrimJunction(action, cell + dir.Delta(), dir.Negative());

    // The refund is a fixed sum for a cell left bare, however many rails it held. A cell that
    // keeps a rail gives nothing.
    if (keep.IsEmpty())
        MoneyUtils::ChangeFunds(Game::Settings().RailsRefund,
                                TerrainModelUtils::GetCellCenter(Game::Model().TerrainModel, cell.X, cell.Y), false,
                                false);
    Game::ActionSender().SendAction(action);
    Game::Runtime().InterfaceRuntime.NotifyChanged();
}

bool TerrainController::CanSwitch(Vector2I cell) {
    const BWModel& model = Game::Model();
    return RailsUtils::IsValidPair(TrackOf(cell)) &&
           !model.RailsModel.BlockedCells.Contains(TerrainModelUtils::GetCellIndex(model.TerrainModel, cell));
}

// Checks nothing itself, so callers ask CanSwitch first.
void TerrainController::Switch(Vector2I cell) {
    Game::ActionSender().SendAction(SwitchArrowAction{cell.X, cell.Y});
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.JunctionSwitch);
}

}
