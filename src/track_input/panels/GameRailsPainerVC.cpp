/*
 * Turns the planned path, or in demolition mode the cell under the cursor, into a price and a
 * world point. Changes of the rails and cursor runtimes recompute both and store the point through
 * ShowPanel. Each late update then pins the widget over the stored point, so it keeps its place in
 * the world while the camera moves.
 */
#include "track_input/panels/GameRailsPainerVC.h"

#include "game_state/model/BWModel.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Numbers.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/money/MoneyUtils.h"
#include "scene/runtime/GameRuntime.h"
#include "simulation/BWController.h"
#include "track_input/demolition/DemolitionFees.h"
#include "track_input/demolition/LevelObjectController.h"
#include "track_input/painter/RailsRuntimeUtils.h"
#include "track_input/panels/TrackPanelsLayout.h"
#include "track_input/pointer/InputController.h"

namespace Branwick::inline Client {
namespace {

constexpr Vec3 OutsideAnyLevel{-1000, 0, -1000};
constexpr float AboveSpan = 0.5f;

Vec3 CentreOf(Vector2I cell) {
    return TerrainModelUtils::GetCellCenter(Game::Model().TerrainModel, cell.X, cell.Y);
}

// Rails on a bridge or in a tunnel count even if undeletable; elsewhere one undeletable piece in
// the cell rules the refund out.
bool IsRefunded(Vector2I cell) {
    const auto has = [cell](auto mask) {
        return !mask(Game::Model().TerrainModel, Game::Model().RailsModel, cell).IsEmpty();
    };
    using namespace RailsModelUtils;
    return has(GetRails) && (has(GetBridgeMask) || has(GetTunnelMask) || !has(GetUndeletable));
}

// Null when the ray hits nothing or the thing hit has no controller, so callers must test the
// result.
LevelObjectModel* ObjectUnderPointer() {
    const std::optional<RayHit> hit = InputController::CastCursor(AllLayers);
    const LevelObjectController* controller = hit ? LevelObjectController::Of(hit->Target->Object()) : nullptr;
    return controller ? controller->Record() : nullptr;
}

}

Vec3 GameRailsPainerVC::PricePanelPosition() {
    const GameRuntime& runtime = Game::Runtime();
    if (const auto& path = runtime.RailsRuntime.CurrentPath; path && !path->empty()) {
        if (runtime.InterfaceRuntime.IsBuildingRails)
            return CentreOf(path->back());
        // A span is labelled at its middle: end centres at x 2 and 6 give x 4, raised by
        // AboveSpan.
        if (runtime.InterfaceRuntime.IsBuildingSpan())
            return (CentreOf(path->front()) + CentreOf(path->back())) / 2.0f + Axis::Up * AboveSpan;
    }
    const std::optional<Vector2I> cell = runtime.CursorRuntime.AccurateCursorCell;
    // Without a path or a cursor cell callers still get a point, one far from the track.
    return cell ? CentreOf(*cell) : OutsideAnyLevel;
}

std::optional<Vec3> GameRailsPainerVC::PanelHeading() {
    const GameRuntime& runtime = Game::Runtime();
    const auto& path = runtime.RailsRuntime.CurrentPath;
    // A single cell has no direction, and with one cell the unsigned size() - 2 below would wrap
    // round.
    if (!path || path->size() < 2 || runtime.InterfaceRuntime.IsDestroying)
        return std::nullopt;
    // Only the last step counts: a stroke through (0, 0), (1, 0) and (1, 1) heads along the second
    // axis, whatever its start.
    if (runtime.InterfaceRuntime.IsBuildingRails)
        return CentreOf(path->back()) - CentreOf((*path)[path->size() - 2]);
    if (runtime.InterfaceRuntime.IsBuildingSpan())
        return CentreOf(path->back()) - CentreOf(path->front());
    return std::nullopt;
}

int GameRailsPainerVC::GetCellClearPrice(bool wholeCell, Vector2I cell) {
    DemolitionFees fees;
    // The one-element list may hold null, which the loop skips.
    for (const LevelObjectModel* object :
         wholeCell ? LevelObjectModelUtils::GetObjectsOnCell(Game::Model(), Game::Controller(), cell)
                   : std::vector{ObjectUnderPointer()})
        if (object && IsRemovable(*object))
            fees.Add(*object);
    // The refund is taken once per cell, however many objects are counted. Fees of 30 with a
    // refund of 10 give 20; with no fees the result is -10.
    return WrappingSubtract(fees.Total(), IsRefunded(cell) ? Game::Settings().RailsRefund : 0);
}

void GameRailsPainerVC::ShowPanel(bool showPanel, int price, const Vec3& position) {
    _value->Object().Parent()->SetActive(showPanel);
    // The sign turns from price to change of money: a cost of 20 is formatted from -20, a refund
    // of -10 from 10.
    _value->SetText(MoneyUtils::FormatCurrency(WrappingSubtract(0, price), true));
    _position = position;
}

void GameRailsPainerVC::OnWake() {
    Game::Runtime().RailsRuntime.Changed.Subscribe(*this, [this] { OnRailsChange(); });
    Game::Runtime().CursorRuntime.Changed.Subscribe(*this, [this] { OnCursorChange(); });
}

void GameRailsPainerVC::OnLateUpdate() {
    // The heading is read anew here, while the position is the one last given to ShowPanel.
    if (_value->IsLive())
        TrackPanelsLayout::PinOver(Object().Get<Widget>(), _position, PanelHeading());
}

// In demolition mode nothing is built, and the panel belongs to the cell under the cursor: the demolition marks
// change the track's highlight, and that must not hide it.
void GameRailsPainerVC::OnRailsChange() {
    if (Game::Runtime().InterfaceRuntime.IsDestroying) {
        ShowClearPrice();
        return;
    }
    const int price = LevelLoader::IsEditing() ? 0 : RailsRuntimeUtils::CurrentBuildingPrice();
    ShowPanel(price > 0, price, PricePanelPosition());
}

void GameRailsPainerVC::OnCursorChange() {
    // The runtime also notifies for moves within a cell; the flag limits the work to a new
    // accurate cell or a lost one, which hides the panel.
    if (Game::Runtime().InterfaceRuntime.IsDestroying && Game::Runtime().CursorRuntime.AccurateCursorCellChanged)
        ShowClearPrice();
}

void GameRailsPainerVC::ShowClearPrice() {
    const std::optional<Vector2I> cell = Game::Runtime().CursorRuntime.AccurateCursorCell;
    const int price = cell && !LevelLoader::IsEditing() ? GetCellClearPrice(false, *cell) : 0;
    // Unlike a building price, a negative one is shown too, since it is a refund.
    ShowPanel(price != 0, price, PricePanelPosition());
}

}
