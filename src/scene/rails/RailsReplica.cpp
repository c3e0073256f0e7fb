/*
 * Keeps the track and the highlights in the scene in step with the rails model and the runtime's
 * preview. A change of either leads to ShowAllCells, which goes over the grid, hands the state of
 * cells with track to a RailsPair and lays the highlight tiles anew. A change of blocked cells
 * alone just touches the switches. The tables of pairs and of switches are kept together: an index
 * among the switches has a live pair.
 */
#include "scene/rails/RailsReplica.h"

#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/RailsUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "scene/level/Game.h"
#include "scene/rails/CellHighlights.h"
#include "scene/rails/RailsPair.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/templates/GamePrefabs.h"
#include "utility/scene/Pool.h"

namespace Branwick::inline Client {
namespace {

Handle<RailsReplica> instance;

/// While the terrain is being resized, the runtime's tables are briefly of another size.
template <class T>
T At(const std::vector<T>& table, int index) {
    // The cast turns a negative index into a huge one, which so yields the empty value too.
    return static_cast<std::size_t>(index) < table.size() ? table[index] : T{};
}

}  // namespace

// Null before a replica is added and after it is removed, so callers must test it.
RailsReplica* RailsReplica::Instance() {
    return instance.Get();
}

void RailsReplica::ReplicaAdded(RailsModel&, BWModel& model) {
    instance = this;
    // The mesh comes first, as ShowAllCells clears and fills it.
    _planesMesh = Pool::Instantiate<PlanesMesh>(*Game::Prefabs().CellHighlightsPlanesMesh);
    _runtimeChanged = Game::Runtime().RailsRuntime.Changed.Subscribe([this] { ShowAllCells(Game::Model()); });
    ShowAllCells(model);
}

void RailsReplica::PropertyChanged(RailsModel& rails, BWModel& model) {
    // The full pass goes first, so that the set of switches is up to date when the blocked ones
    // are shown.
    if (rails.Rails.IsChanged() || rails.ArrowDirection.IsChanged() || rails.Bridges.IsChanged() ||
        rails.BridgeSurfaceLevels.IsChanged())
        ShowAllCells(model);
    if (rails.BlockedCells.IsChanged())
        ShowBlockedSwitches(rails);
}

void RailsReplica::ReplicaRemoved(BWModel&) {
    // Another replica may have taken the place since, and must keep it.
    if (instance == this)
        instance = {};
    // Unsubscribed before the pairs and the mesh go, since the callback uses both.
    _runtimeChanged.Reset();
    ReleasePairs();
    Pool::Release(_planesMesh);
}

void RailsReplica::ReleasePairs() {
    for (Handle<RailsPair>& pair : std::exchange(_railsPairs, {}))
        Pool::Release(pair);
    _railsWithSwitches.clear();
}

void RailsReplica::ShowAllCells(const BWModel& model) {
    const TerrainModel& terrain = model.TerrainModel;
    const int width = terrain.Width.V();
    const int cellCount = width * terrain.Height.V();
    if (std::ssize(_railsPairs) != cellCount) {
        ReleasePairs();
        _railsPairs.resize(static_cast<std::size_t>(cellCount));
    }

    const RailsRuntime& runtime = Game::Runtime().RailsRuntime;
    const auto& built = model.RailsModel.Rails;
    _planesMesh->ClearPlanes();
    for (int index = 0; index < cellCount; ++index) {
        const Vector2I cell(index % width, index / width);
        // The model's list may be shorter than the grid, so its count is checked before it is
        // read.
        if ((index < built.Count() && !built[index].IsEmpty()) || !At(runtime.BuildingRails, index).IsEmpty()) {
            ShowTrack(model, cell, index);
        } else if (_railsPairs[index]) {
            Pool::Release(_railsPairs[index]);
            // Otherwise ShowBlockedSwitches would reach through the empty handle.
            _railsWithSwitches.erase(index);
        }
        if (const CellHilight highlight = At(runtime.CellHilights, index); highlight != CellHilight::None)
            for (int coat = 0; coat < CellHighlights::CoatsOf(highlight); ++coat)
                _planesMesh->AddPlane(CellHighlights::QuadOn(terrain, cell, highlight, coat));
    }
}

void RailsReplica::ShowTrack(const BWModel& model, Vector2I cell, int index) {
    Handle<RailsPair>& pair = _railsPairs[index];
    if (!pair) {
        const GamePrefabs& prefabs = Game::Prefabs();
        // The style is chosen at creation, so a pair keeps it until it is released.
        pair = Pool::Instantiate<RailsPair>(Game::Elecrificated ? *prefabs.RailsPairWired : *prefabs.RailsPair);
        pair->Object().SetPosition(Vec3(cell.X, 0, cell.Y) + Vec3(0.5f, 0, 0.5f));
    }

    const RailsRuntime& runtime = Game::Runtime().RailsRuntime;
    const DirectionMask rails = RailsModelUtils::GetRails(model.TerrainModel, model.RailsModel, cell);
    // A preview equal to the built rails leaves the building mask as last shown: empty on old
    // track, but still N-S on an N-S stroke that was just built, until the runtime clears its
    // preview.
    const DirectionMask preview = At(runtime.BuildingRails, index);
    const bool isPair = RailsUtils::IsValidPair(rails);
    if (isPair)
        _railsWithSwitches.insert(index);
    else
        _railsWithSwitches.erase(index);

    // Drawing along track that is already there does not turn it into a preview.
    pair->Show(
        {.Cell = cell,
         .Index = index,
         .RailsMask = rails,
         .BuildingMask = preview == rails ? pair->Shown().BuildingMask : preview,
         .BuildingDirection = At(runtime.BuildingDirection, index),
         .BuildTime = At(runtime.BuildTime, index),
         .SurfaceLevels = TerrainModelUtils::GetSurfaceLevels(model.TerrainModel, cell),
         .ArrowMask = RailsModelUtils::GetSingleDirectionRails(model.TerrainModel, model.RailsModel, cell, false),
         .Blocked = isPair && model.RailsModel.BlockedCells.Contains(index)});
}

void RailsReplica::ShowBlockedSwitches(const RailsModel& rails) {
    for (const int index : _railsWithSwitches) {
        // Shown gives the latest state, laid out or not, so a Show from earlier in the frame is
        // kept. Switches whose blocking did not change compare equal and are not laid out again.
        RailsPair::State state = _railsPairs[index]->Shown();
        state.Blocked = rails.BlockedCells.Contains(index);
        _railsPairs[index]->Show(state);
    }
}

}  // namespace Branwick::inline Client
