#include "track_input/painter/RailsController.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

#include "game_state/GameCaches.h"
#include "game_state/actions/PlayActions.h"
#include "game_state/model/BWModel.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "game_state/statistics/UserStat.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Clock.h"
#include "platform/input/Pointer.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/money/MoneyUtils.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWController.h"
#include "track_input/TrackTools.h"
#include "track_input/camera/Scroller.h"
#include "track_input/demolition/DemolitionFees.h"
#include "track_input/painter/BridgePainter.h"
#include "track_input/painter/FindRailsPathByAStarAlgorithm.h"
#include "track_input/painter/HighlightGrids.h"
#include "track_input/painter/RailsRuntimeUtils.h"
#include "track_input/panels/GameRailsPainerVC.h"
#include "track_input/pointer/CursorController.h"
#include "track_input/pointer/InputController.h"

namespace Branwick::inline Client {
namespace {

/// How much later each cell of an accepted stroke is laid than the one before.
constexpr float LayingSeconds = 0.125f;

Handle<RailsController> instance;

RailsRuntime& Rails() {
    return Game::Runtime().RailsRuntime;
}

InterfaceRuntime& Mode() {
    return Game::Runtime().InterfaceRuntime;
}

int IndexOf(Vector2I cell) {
    return TerrainModelUtils::GetCellIndex(Game::Model().TerrainModel, cell);
}

BridgePainter& Planner(bool tunnel) {
    return tunnel ? BridgePainter::Tunnel() : BridgePainter::Bridge();
}

void SetPath(std::optional<std::vector<Vector2I>> path) {
    Rails().CurrentPath = std::move(path);
    RailsRuntimeUtils::UpdateBuildPrice();
}

void PublishPath(std::vector<Vector2I> path) {
    SetPath(std::move(path));
    Rails().NotifyChanged();
}

bool CheckFunds() {
    const bool enough = Game::Model().GeneralModel.Money() >= RailsRuntimeUtils::CurrentBuildingPrice();
    if (!enough)
        MoneyUtils::NotEnoughMoney(GameRailsPainerVC::PricePanelPosition(), false);
    return enough;
}

/// Leaves out the demolition fees, which each deletion charges itself.
void ChargeForTrack() {
    const int change = RailsRuntimeUtils::CurrentRailsDestructionsPrice() - RailsRuntimeUtils::CurrentBuildingPrice();
    MoneyUtils::ChangeFunds(change, GameRailsPainerVC::PricePanelPosition(), false, false);
}

bool StartsSpan(Vector2I cell, bool tunnel) {
    const std::set<int>& starts = tunnel ? GameCaches::TunnelStartCellIndices : GameCaches::BridgeStartCellIndices;
    return starts.contains(IndexOf(cell));
}

/// Rails run to the edge of their cell, so a press just beyond the end of a line lands in the cell after it, and a
/// press on a bridge's ramp lands beside the track that leads onto it. These are the cells with an open end within a
/// cell's width of the pointer, nearest first.
std::vector<Vector2I> TrackEndsNear(const Vec3& point) {
    constexpr float Reach = 1;
    const BWModel& model = Game::Model();
    const auto trackOf = [&](Vector2I cell) {
        return RailsModelUtils::GetRails(model.TerrainModel, model.RailsModel, cell);
    };
    const Vec2 pointer(point.x, point.z);
    const Vector2I pressed = InputController::NearestCell(point);

    std::vector<std::pair<float, Vector2I>> ends;
    for (const Vector2I step : FindRailsPathByAStarAlgorithm::Neighbours) {
        const Vector2I cell = pressed + step;
        for (const Direction& end : Direction::All) {
            if (!trackOf(cell).Contains(end) || trackOf(cell + end.Delta()).Contains(end.Negative()))
                continue;
            const Vec2 tip = Vec2(cell.X, cell.Y) + 0.5f + 0.5f * Vec2(end.Delta().X, end.Delta().Y);
            if (const float distance = glm::distance(tip, pointer); distance < Reach)
                ends.emplace_back(distance, cell);
        }
    }
    std::ranges::sort(ends, {}, &std::pair<float, Vector2I>::first);
    std::vector<Vector2I> cells;
    for (const auto& [distance, cell] : ends)
        cells.push_back(cell);
    return cells;
}

bool IsBuildable(Vector2I cell) {
    return !GameCaches::IsNotBuildable(IndexOf(cell));
}

/// Whether the cell or one beside it passes the test.
bool NearCell(Vector2I cell, const std::function<bool(Vector2I)>& test) {
    if (test(cell))
        return true;
    return std::ranges::any_of(FindRailsPathByAStarAlgorithm::Neighbours,
                               [&](Vector2I step) { return test(cell + step); });
}

/// Says, over the pressed cell, why a press there builds nothing. Returns whether it did.
bool Explain(Vector2I cell, const std::string& text) {
    MoneyUtils::MessagePopupRequested.Raise(
        text, TerrainModelUtils::GetCellCenter(Game::Model().TerrainModel, cell.X, cell.Y), false);
    // The finger is the refusal's, and a drag of it must not move the map instead.
    Scroller::CantMove = Scroller::CantZoom = true;
    return true;
}

/// A press near track or water that starts no stroke is told why; one on open ground is left to pan the map.
void ExplainMissedStart(Vector2I cell) {
    const BWModel& model = Game::Model();
    const auto hasTrack = [&](Vector2I at) {
        return !RailsModelUtils::GetRails(model.TerrainModel, model.RailsModel, at).IsEmpty();
    };
    if (hasTrack(cell))
        Explain(cell, "TrackGoesNoFurther");
    else if (NearCell(cell, hasTrack))
        Explain(cell, "StartOnTrackEnd");
    else if (NearCell(cell, [](Vector2I at) { return !IsBuildable(at); }))
        Explain(cell, "CannotBuildHere");
}

/// The stroke's end, where the pointer went on past it and the stroke's last rail meets no track: the player, who
/// aimed further, must see that it stops there. Nothing while the stroke reaches the pointer or joins.
std::optional<Vector2I> StoppedShortAt(const std::vector<Vector2I>& path, std::optional<Vector2I> pointer) {
    if (path.size() < 2 || !pointer || std::ranges::find(path, *pointer) != path.end())
        return std::nullopt;
    const BWModel& model = Game::Model();
    const Vector2I end = path.back();
    const Direction onward = Rails().BuildingDirection.at(IndexOf(end));
    const auto trackOf = [&](Vector2I cell) {
        return RailsModelUtils::GetRails(model.TerrainModel, model.RailsModel, cell);
    };
    if (trackOf(end).Contains(onward) || trackOf(end + onward.Delta()).Contains(onward.Negative()))
        return std::nullopt;
    return end;
}

/// A new junction is left set to the track that was there before.
void KeepOldBranchActive(Vector2I cell, DirectionMask old, DirectionMask track) {
    const auto [first, second] = RailsUtils::SplitMask(track);
    const bool firstIsActive =
        RailsModelUtils::GetArrowState(Game::Model().TerrainModel, Game::Model().RailsModel, cell);
    if ((firstIsActive ? second : first) == old)
        Game::ActionSender().SendAction(SwitchArrowAction{cell.X, cell.Y});
}

}

RailsController& RailsController::Instance() {
    return *instance;
}

bool RailsController::IsActive() const {
    return Mode().IsBuildingRails && !LevelLoader::IsEditing();
}

bool RailsController::CanCancel() const {
    return Mode().IsBuildingRails && RailsPainter().Count() > 0;
}

void RailsController::OnWake() {
    instance = this;
    Client::RailsPainter::ForgetStrokes();
    BridgePainter::ForgetPlan();
    SetPath(std::nullopt);

    Mode().Changed.Subscribe(*this, [this] { OnInterfaceRuntimeChange(); });
    Game::Runtime().CursorRuntime.Changed.Subscribe(*this, [this] { OnCursorRuntimeChange(); });
    Game::Restarting.Subscribe(*this, [this] { CancelPainting(true); });
    Game::SpanStartsNeeded.Subscribe(*this, [] { BridgePainter::FindSpanStarts(Game::Model()); });
    RailsRuntime::BuildingGridRequested.Subscribe(*this, HighlightGrids::ShowBuildingGrid);
    RailsRuntime::DestroyGridRequested.Subscribe(*this, HighlightGrids::ShowDestroyGrid);
}

void RailsController::OnUpdate() {
    if (!Pointer::IsHeld())
        _isPressJudged = false;
    if (Pointer::WentDown() && Mode().IsBuildingSpan() && !LevelLoader::IsEditing() &&
        InputController::IsPointerInWorld())
        ExplainMissedSpan();
    if (!Scroller::IsDirty && Pointer::Touches().size() == 1 && InputController::IsPointerInWorld())
        BaseOnDrag();
}

// A span is planned by a tap on a highlighted ramp, and a press near the water or the ramps elsewhere, as a drag across
// the water would begin, is told so rather than moving the map.
void RailsController::ExplainMissedSpan() {
    CursorController::UpdateCursor();
    const std::optional<Vector2I> cell = Game::Runtime().CursorRuntime.CursorCell;
    const bool tunnel = !Mode().IsBuildingBridge;
    if (!cell || StartsSpan(*cell, tunnel))
        return;
    constexpr int Reach = 2;
    for (int dy = -Reach; dy <= Reach; ++dy)
        for (int dx = -Reach; dx <= Reach; ++dx)
            if (const Vector2I near = *cell + Vector2I(dx, dy);
                StartsSpan(near, tunnel) || (std::abs(dx) <= 1 && std::abs(dy) <= 1 && !IsBuildable(near))) {
                Explain(*cell, "TapHighlightedTile");
                return;
            }
}

void RailsController::Click() {
    CursorController::UpdateCursor();
    PlanAgainAtCursor();
    const std::optional<Vector2I> cell = Game::Runtime().CursorRuntime.CursorCell;
    if (_paintingEnabled || !IsActive() || !cell)
        return;

    RailsPainter().Start(Game::Model(), cell->X, cell->Y);
    if (const std::optional<Vec3> point = Game::Runtime().CursorRuntime.CursorPoint; point)
        for (const Vector2I end : TrackEndsNear(*point))
            if (RailsPainter().Count() == 0)
                RailsPainter().Start(Game::Model(), end.X, end.Y);
    if (RailsPainter().Count() == 0) {
        // Only where the press began: a finger held on is not told again at every cell it passes.
        if (!std::exchange(_isPressJudged, true) && !Pointer::WentUp())
            ExplainMissedStart(*cell);
        return;
    }

    _paintingEnabled = true;
    _lastPoint.reset();
    RailsRuntime::ShowBuildingGrid(true);
    _originalHilights = Rails().CellHilights;
    UpdateAvailableCells();
}

void RailsController::BaseOnDrag() {
    if (!IsActive() || RailsPainter().Count() == 0)
        return;
    Scroller::CantZoom = Scroller::CantMove = true;

    // The accurate cell is left over from the last press until the pointer nears a middle again, so a new stroke
    // that starts beside the cell pressed last would never step into it by its changes alone; a cell that is under
    // the pointer now is fed all the same.
    const CursorRuntime& cursor = Game::Runtime().CursorRuntime;
    const bool isUnderPointer = cursor.AccurateCursorCellChanged || cursor.AccurateCursorCell == cursor.CursorCell;
    if (!_paintingEnabled || !isUnderPointer || !cursor.AccurateCursorCell || cursor.AccurateCursorCell == _lastPoint)
        return;

    _lastPoint = cursor.AccurateCursorCell;
    const int beforeLength = RailsPainter().Count();
    RailsPainter().MoveTo(Game::Model(), _lastPoint->X, _lastPoint->Y, beforeLength);
    RailsPainter().StopShortOfFalseJoins(Game::Model());
    if (RailsPainter().Count() != beforeLength)
        Game::SoundSource().PlayOnce(Game::Prefabs().Sound.Rails);
    UpdateAvailableCells();
}

void RailsController::UpdateAvailableCells() {
    std::vector<CellHilight>& highlights = Rails().CellHilights;
    if (_originalHilights.size() == highlights.size()) {
        if (_stoppedShortAt)
            highlights[IndexOf(*_stoppedShortAt)] = _originalHilights[IndexOf(*_stoppedShortAt)];
        for (const Vector2I cell : _availableCells)
            highlights[IndexOf(cell)] = _originalHilights[IndexOf(cell)];
    }

    _availableCells = RailsPainter().AvailableCells();
    _stoppedShortAt = IsActive() ? StoppedShortAt(RailsPainter().Path(), _lastPoint) : std::nullopt;
    if (IsActive())
        for (const Vector2I cell : _availableCells)
            highlights[IndexOf(cell)] = CellHilight::CanBuildRails;
    if (_stoppedShortAt)
        highlights[IndexOf(*_stoppedShortAt)] = CellHilight::StoppedShort;

    // A stroke dragged back onto its first cell has no buttons to accept or cancel it with, and blocks nothing.
    if (RailsPainter().IsPainging())
        TrackTools::CoverProductions.Raise(true);
    else if (IsActive())
        TrackTools::CoverProductions.Raise(false);
    PublishPath(RailsPainter().Path());
}

void RailsController::AcceptPainting() {
    TrackTools::CoverProductions.Raise(false);
    if (Mode().IsBuildingSpan())
        return BuildBridgeOrTunnel();

    if (IsActive() && RailsPainter().IsPainging() && CheckFunds()) {
        if (RailsRuntimeUtils::CurrentBuildingPrice() > 0)
            ChargeForTrack();
        DeleteLevelObjects(RailsRuntimeUtils::ObjectsToClear());
        UserStat::Add(UserStat::Stat::TrackTiles, RailsPainter().Count());
        BaseOnPointerUp();
    }
    CancelPainting(false);
}

/// Lays the previewed track.
void RailsController::BaseOnPointerUp() {
    const BWModel& model = Game::Model();
    const std::vector<Vector2I> path = RailsPainter().Path();
    // The laying follows the game's clock, so during a pause the track appears at once.
    const bool isPaused = Clock::TimeScale() == 0;
    for (std::size_t position = 0; position < path.size(); ++position)
        Rails().BuildTime[IndexOf(path[position])] =
            isPaused ? 0 : Clock::TimeSinceSceneLoad() + static_cast<float>(position) * LayingSeconds;

    SetRailsAction action{.InitiatedByUser = true};
    for (int index = 0; index < std::ssize(Rails().BuildingRails); ++index) {
        const DirectionMask old = model.RailsModel.Rails[index];
        const DirectionMask drawn = Rails().BuildingRails[index];
        if ((old | drawn) == old)
            continue;

        const Vector2I cell = TerrainModelUtils::GetCell(model.TerrainModel, index);
        const bool replaces =
            RailsModelUtils::ShouldReplaceRails(model.TerrainModel, model.RailsModel, cell, old, drawn);
        action.Rails.push_back({cell.X, cell.Y, replaces ? drawn : old | drawn});
        if (cell == path.front() || cell == path.back())
            KeepOldBranchActive(cell, old, action.Rails.back().RailsMask);
    }

    DropStroke();
    if (!action.Rails.empty())
        Game::ActionSender().SendAction(action);
}

void RailsController::CancelPainting(bool force) {
    TrackTools::CoverProductions.Raise(false);
    if (!force && !Mode().IsBuildingRails)
        return;

    DropStroke();
    TrackTools::Used.Raise();
    if (Mode().IsBuildingRails)
        RailsRuntime::ShowBuildingGrid(false);
    else
        Rails().NotifyChanged();
}

void RailsController::DropStroke() {
    RailsPainter().Finish(Game::Model());
    _paintingEnabled = false;
    _availableCells.clear();
    SetPath(std::nullopt);
}

void RailsController::OnInterfaceRuntimeChange() {
    // The two planners share one plan, which no change of mode leaves standing.
    const bool hadPlan = BridgePainter::CancelBridge();
    if (hadPlan || (_paintingEnabled && !Mode().IsBuildingRails)) {
        DropStroke();
        Rails().NotifyChanged();
    }
    if (!Mode().IsBuildingRails && !Mode().IsBuildingSpan() && !Mode().IsDestroying)
        TrackTools::CoverProductions.Raise(false);
}

void RailsController::OnCursorRuntimeChange() {
    const CursorRuntime& cursor = Game::Runtime().CursorRuntime;
    if (!Mode().IsBuildingSpan() || LevelLoader::IsEditing() || !cursor.AccurateCursorCellChanged ||
        !cursor.AccurateCursorCell)
        return;

    const bool tunnel = !Mode().IsBuildingBridge;
    if (StartsSpan(*cursor.AccurateCursorCell, tunnel))
        PlanBridge(*cursor.AccurateCursorCell, tunnel);
    else
        CancelBridge();
}

// Once a plan has been cancelled, or its mode left and chosen again, the cursor may still rest on the same ramp, and
// a tap there changes no cell: the tap itself has to bring the span back.
void RailsController::PlanAgainAtCursor() {
    const std::optional<Vector2I> cell = Game::Runtime().CursorRuntime.AccurateCursorCell;
    const bool tunnel = !Mode().IsBuildingBridge;
    if (Mode().IsBuildingSpan() && !LevelLoader::IsEditing() && cell && BridgePainter::Length() == 0 &&
        StartsSpan(*cell, tunnel))
        PlanBridge(*cell, tunnel);
}

void RailsController::PlanBridge(Vector2I cell, bool tunnel) {
    const GeneralModel& general = Game::Model().GeneralModel;
    const BridgeObject* span =
        Game::Prefabs().FindBridgeObject(tunnel ? general.TunnelId.V() : general.BridgeId.V(), tunnel);
    Planner(tunnel).PlanBridge(Game::Model(), span, cell);
    PublishPath(BridgePainter::Path());
}

void RailsController::CancelBridge() {
    BridgePainter::CancelBridge();
    PublishPath({});
}

void RailsController::BuildBridgeOrTunnel() {
    const int length = BridgePainter::Length();
    if (length == 0 || !CheckFunds())
        return;

    ChargeForTrack();
    Game::ActionSender().SendAction(BridgeBuiltAction{.RailsCount = length - 2});
    DeleteLevelObjects(RailsRuntimeUtils::ObjectsToClear());
    if (const auto ramps = Planner(!Mode().IsBuildingBridge).AcceptBridge())
        GameCaches::PlacedBridgeOrTunnelStartCellIndices.insert(ramps->begin(), ramps->end());

    Mode().IsBuildingBridge = Mode().IsBuildingTunnel = false;
    Mode().NotifyChanged();
    RailsRuntime::ClearHighlights(true);
    PublishPath({});
}

}
