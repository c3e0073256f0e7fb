/*
 * Gives the gamepad's highlight something to rest on in each cell, and carries out what selecting
 * or acting on that cell means. Cells are held by index, and their place is worked out from the
 * terrain model whenever it is asked for. For two of the kinds, selection is a marker taken from
 * the pool, and the marker is also the record that the cell is selected. Cells on a stroke's path
 * have no marker: selecting one extends the stroke instead.
 */
#include "track_input/gamepad/CellSelectables.h"

#include "game_state/model/BWModel.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/audio/SoundPlayer.h"
#include "scene/camera/CameraVC.h"
#include "scene/canvas/GameCanvasVC.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWController.h"
#include "track_input/TrackTools.h"
#include "track_input/demolition/DemolitionFees.h"
#include "track_input/demolition/TerrainController.h"
#include "track_input/gamepad/GamepadSelection.h"
#include "track_input/painter/RailsController.h"
#include "track_input/panels/GameRailsPainerVC.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Client {

Vec2 CellSelectable::Position() const {
    return Vec2(CameraVC::Main().WorldToScreen(Center()));
}

Vector2I CellSelectable::Cell() const {
    return TerrainModelUtils::GetCell(Game::Model().TerrainModel, _cellIndex);
}

Vec3 CellSelectable::Center() const {
    const Vector2I cell = Cell();
    return TerrainModelUtils::GetCellCenter(Game::Model().TerrainModel, cell.X, cell.Y);
}

void CellSelectable::ShowMarker(bool shown, const ObjectTemplate& marker) {
    if (!shown) {
        Pool::Release(_marker);
        return;
    }
    // A cell that is selected again reuses the marker it has, so no second one is taken from the
    // pool and lost.
    if (!_marker)
        _marker = Pool::Instantiate(marker);
    _marker->SetPosition(Center());
}

void RailsSelectable::SetSelected(bool selected) {
    ShowMarker(selected, *Game::Prefabs().RailsMarker);
}

RailsPathSelectable::RailsPathSelectable(Vector2I cell)
    : CellSelectable(TerrainModelUtils::GetCellIndex(Game::Model().TerrainModel, cell)) {}

void RailsPathSelectable::SetSelected(bool selected) {
    // Deselecting does not take the stroke back. As no marker is ever set, Selected stays false
    // for this kind even right after a selection.
    if (!selected)
        return;
    RailsController::RailsPainter().MoveTo(Game::Model(), Cell().X, Cell().Y, 0);
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.Rails);
    // The stroke has a new end, so the cells it can go on to must be worked out again after the
    // move.
    RailsController::Instance().UpdateAvailableCells();
}

void DestroyerSelectable::SetSelected(bool selected) {
    ShowMarker(selected, *Game::Prefabs().DestroyMarker);
    if (!selected)
        return;

    // The price panel follows the pointer until that lets go of its cell.
    CursorRuntime& cursor = Game::Runtime().CursorRuntime;
    cursor.AccurateCursorCell.reset();
    cursor.AccurateCursorCellChanged = true;
    cursor.NotifyChanged();

    // Clearing is free in the level editor. A price of 0 passes false to the panel, there and
    // elsewhere.
    const int price = LevelLoader::IsEditing() ? 0 : GameRailsPainerVC::GetCellClearPrice(true, Cell());
    Game::GameCanvasVC().GameRailsPainer->ShowPanel(price != 0, price, Center());
}

void DestroyerSelectable::OnGamepadAction(bool alternative) {
    if (alternative)
        return;

    // The screen position is taken first, as a plain value, because the steps below may replace
    // the selectable cells, this one included. It then serves to find the nearest remaining cell.
    const Vec2 position = Position();
    TerrainController::DestroyRailsSafe(Cell());
    auto objects = LevelObjectModelUtils::GetObjectsOnCell(Game::Model(), Game::Controller(), Cell());
    // Permanent objects are dropped before the deletion, which does not test for them itself.
    std::erase_if(objects, [](const LevelObjectModel* object) { return !IsRemovable(*object); });
    DeleteLevelObjects(objects);

    // The marker goes back to the pool before the grid is rebuilt and another cell is highlighted.
    SetSelected(false);
    TrackTools::Used.Raise();
    RailsRuntime::ShowDestroyGrid();
    GamepadSelection::PickSelectableClosestToPoint(position);
}

}
