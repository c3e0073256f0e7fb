// The activators that come and go in phases of level time: fog, meteorite showers and drawbridges.
#include <algorithm>

#include "game_state/GameCaches.h"
#include "game_state/actions/AddBridgeAction.h"
#include "game_state/actions/SetRailsAction.h"
#include "game_state/actions/SwitchArrowAction.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "model_framework/view/ModelObserver.h"
#include "platform/core/Random.h"
#include "scene/activators/LevelObjectActivator.h"
#include "scene/activators/MeteoriteRock.h"
#include "scene/canvas/DrawbridgeVC.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/objects/LevelObjectReplica.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWClient.h"
#include "simulation/electricity/ElectricityUpdater.h"
#include "simulation/trains/TrainsUpdater.h"

namespace Branwick::inline Client {

namespace {

using namespace TerrainModelUtils;

/// Seconds between two junctions thrown by a shower.
constexpr float ShortestLull = 1;
constexpr float LongestLull = 5;
/// The calm between two showers, in lengths of one.
constexpr float CalmPhases = 3;

// Indexes into the object's clip list, so its clips must come in this order. With a single clip,
// PlayClip would use it for both.
constexpr int LoweringClip = 0;
constexpr int LiftingClip = 1;

float LevelTime() {
    return Game::Model().GeneralModel.LevelTime();
}

// Takes in the rocks of the whole level, not just those near the activator. Meteorite gathers them
// once, so a rock that appears later does not join.
std::vector<Handle<MeteoriteRock>> AllRocks() {
    std::vector<Handle<MeteoriteRock>> rocks;
    for (const LevelObjectReplica* replica : Game::ModelObserver().GetReplicaInstances<LevelObjectReplica>())
        if (const LevelObject* object = replica->LevelObject())
            if (auto* rock = object->Object().Find<MeteoriteRock>())
                rocks.emplace_back(rock);
    return rocks;
}

// A rock that has been demolished may still be waiting in the pool.
void ForEachRock(const std::vector<Handle<MeteoriteRock>>& rocks, void (MeteoriteRock::*action)()) {
    for (const Handle<MeteoriteRock>& rock : rocks)
        if (rock && rock->IsLive())
            (*rock.*action)();
}

std::vector<Vector2I> JunctionsAmong(std::vector<Vector2I> cells) {
    const BWModel& model = Game::Model();
    // cells is a copy, so erasing leaves the shower's own list whole for the next round, when the
    // track may have changed.
    std::erase_if(cells, [&](Vector2I cell) {
        return !RailsUtils::IsValidPair(RailsModelUtils::GetRails(model.TerrainModel, model.RailsModel, cell));
    });
    return cells;
}

void ThrowOneOf(const std::vector<Vector2I>& junctions) {
    if (junctions.empty())
        return;
    // Which junction is thrown changes the model, so it is drawn from Random::Rules(), unlike the
    // sound picked in StartSound.
    const Vector2I junction = junctions[Random::Rules().Range(0, static_cast<int>(junctions.size()))];
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.JunctionSwitch);
    Game::ActionSender().SendAction(SwitchArrowAction{.CellX = junction.X, .CellY = junction.Y});
}

void ForbidBridgeStarts(const std::vector<Vector2I>& cells) {
    for (const Vector2I cell : cells)
        GameCaches::BridgeStartCellIndices.erase(GetCellIndex(Game::Model().TerrainModel, cell));
}

/// Fixed track on the cell beyond each end.
void LayApproaches(Vector2I low, Vector2I high) {
    // For ends at (2,5) and (2,8) the step is (0,1), so the track goes on (2,4) and (2,9). A cell
    // off the map is left out.
    const Vector2I along = (high - low).Clamped();
    const DirectionMask straight = RailsUtils::Straight(Direction::FromDelta(along));
    SetRailsAction approaches;
    for (const Vector2I cell : {low - along, high + along})
        if (IsCellValid(Game::Model().TerrainModel, cell))
            approaches.Rails.push_back({cell.X, cell.Y, straight, /*SetUndeletable=*/true, straight});
    Game::ActionSender().SendAction(approaches);
}

}

// A second cycle would fight the first over the same object.
void LevelObjectActivator::StartCycle(Routine cycle) {
    // The cycles have no end of their own, so the first trigger starts one and later triggers
    // leave it as it is.
    if (!_cycle.IsRunning())
        _cycle = StartRoutine(std::move(cycle));
}

LevelObjectActivator::Cells LevelObjectActivator::CellsBelowOwnCorner() const {
    const TerrainModel& terrain = Game::Model().TerrainModel;
    const int rim = GetLevel(terrain, _model->Cell.V().X, _model->Cell.V().Y);
    Cells cells = Footprint();
    // With the corner at level 3, cells at levels 1 and 2 stay and those at 3 or above go.
    std::erase_if(cells, [&](Vector2I cell) { return GetLevel(terrain, cell.X, cell.Y) >= rim; });
    return cells;
}

Routine LevelObjectActivator::Fog(Cells cells) {
    Cells& slowed = TrainsUpdater::SlowedCells;
    while (true) {
        // Not awaited, so the active time counts from the start of the move and not from its end.
        DoMove(_delta, false);
        // The list is shared and may hold a cell twice. When two fogs cover it and one lifts, one
        // entry goes and the cell is still slowed by the other.
        slowed.insert(slowed.end(), cells.begin(), cells.end());
        co_await LevelSeconds(_source.ActiveTime);

        // Once each: another fog may lie over the same cells.
        for (const Vector2I cell : cells)
            if (const auto found = std::ranges::find(slowed, cell); found != slowed.end())
                slowed.erase(found);
        DoMove(-_delta, false);
        co_await LevelSeconds(_source.ActiveTime);
    }
}

Routine LevelObjectActivator::Meteorite(Cells cells) {
    const std::vector<Handle<MeteoriteRock>> rocks = AllRocks();
    while (true) {
        ForEachRock(rocks, &MeteoriteRock::StartAnimation);
        DoMove(_delta, false);
        // Looked up anew for each shower, as track may be laid or removed in the calm.
        const Cells junctions = JunctionsAmong(cells);
        // The end is tested only between lulls, so a shower can outlast its active time by part of
        // a lull.
        for (const float end = LevelTime() + _source.ActiveTime; LevelTime() < end;) {
            ThrowOneOf(junctions);
            co_await Seconds(Random::Rules().Range(ShortestLull, LongestLull));
        }

        ForEachRock(rocks, &MeteoriteRock::StopAnimation);
        DoMove(-_delta, false);
        // An active time of 20 gives 60 of calm.
        co_await LevelSeconds(CalmPhases * _source.ActiveTime);
    }
}

// After the level's start, which finds the bridge starts and clears the fixed track.
Routine LevelObjectActivator::InitDrawbridgeLater() {
    co_await NextFrame();
    const Cells cells = Footprint();
    // Fewer than two cells have no two ends to join. The marker is then not taken, which keeps
    // Drawbridge waiting.
    if (LevelLoader::IsEditing() || cells.size() < 2)
        co_return;

    _drawbirgeCells = {cells.front(), cells.back()};
    ForbidBridgeStarts(cells);
    LayApproaches(cells.front(), cells.back());
    _drawbridgeVC.Take(Game::Prefabs().UI.DrawbridgeVC);
    _drawbridgeVC->SetState(false, 1);
}

Routine LevelObjectActivator::Drawbridge() {
    // A trigger may come before InitDrawbridgeLater has taken the marker, which DrawbridgePhase
    // needs.
    co_await Until([&] { return static_cast<bool>(_drawbridgeVC); });
    for (bool open = true;; open = !open)
        co_await DrawbridgePhase(open);
}

// Open to trains, that is: with the span in place.
Routine LevelObjectActivator::DrawbridgePhase(bool open) {
    PlayClip(open ? LoweringClip : LiftingClip);
    // The action carries no cells, so the cache has to gain or lose the bridge before it is sent.
    if (open)
        GameCaches::AdvancedBridges[_model->Id.V()] = _drawbirgeCells;
    else
        GameCaches::AdvancedBridges.erase(_model->Id.V());
    Game::ActionSender().SendAction(AddBridgeAction{.Silent = true});
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.DrawBridge);
    ElectricityUpdater::RecalculateEnergized();
    ForbidBridgeStarts(_drawbirgeCells);

    for (const float end = LevelTime() + _source.ActiveTime; LevelTime() < end;) {
        // Runs from 0 towards 1: with 4 of 10 seconds left, the progress is 0.6.
        _drawbridgeVC->SetState(open, 1 - (end - LevelTime()) / _source.ActiveTime);
        co_await NextFrame();
    }
}

}
