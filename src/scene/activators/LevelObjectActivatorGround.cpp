// The activators that reshape the ground. A cell of their region also stands for its south-west corner.
#include <set>

#include "game_state/GameCaches.h"
#include "game_state/actions/ChangeLevelObjectAction.h"
#include "game_state/actions/DeleteLevelObjectAction.h"
#include "game_state/actions/SetRailsAction.h"
#include "game_state/actions/SetTerrainLevelAction.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Numbers.h"
#include "platform/core/Random.h"
#include "scene/activators/LevelObjectActivator.h"
#include "scene/level/Game.h"
#include "scene/level/LevelLoader.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWClient.h"
#include "simulation/BWController.h"

namespace Branwick::inline Client {

namespace {

using namespace TerrainModelUtils;
using Region = std::vector<Vector2I>;

/// The search for ground to raise gives up at a wider frontier.
constexpr size_t WidestRaisedFrontier = 256;

int LevelAt(Vector2I corner) {
    return GetLevel(Game::Model().TerrainModel, corner.X, corner.Y);
}

/// Breadth first from a cell, over the neighbours whose level passes the test.
Region Spread(Vector2I start, size_t widestFrontier, const std::function<bool(int level)>& joins) {
    const TerrainModel& terrain = Game::Model().TerrainModel;
    // An invalid start gives an empty region, which DoBreakGround takes as nothing to do.
    if (!IsCellValid(terrain, start))
        return {};
    // The start joins without being tested.
    Region region{start};
    std::set<int> seen{GetCellIndex(terrain, start)};
    // Each pass of the outer loop handles one whole ring, so size minus next is the width of the
    // ring to be searched from. On open ground, ring 64 has 256 cells and is still searched; ring
    // 65 has 260, which ends the search at that limit. The cells found so far are kept, the last
    // ring among them.
    for (size_t next = 0; next < region.size() && region.size() - next <= widestFrontier;) {
        for (const size_t frontierEnd = region.size(); next < frontierEnd; ++next) {
            for (const Direction& side : Direction::All4) {
                const Vector2I cell = region[next] + side.Delta();
                // The insertion comes last, so a cell is marked only when it joins, and the next
                // neighbour that reaches it finds it taken.
                if (IsCellValid(terrain, cell) && joins(LevelAt(cell)) &&
                    seen.insert(GetCellIndex(terrain, cell)).second)
                    region.push_back(cell);
            }
        }
    }
    return region;
}

// The cached heights go first: the views read them again while the action is being handled.
void ChangeLevels(const Region& region, const std::function<int(int level)>& change) {
    SetTerrainLevelAction action;
    for (const Vector2I corner : region) {
        // The new level comes from the one before this action, which is sent only after the loop.
        action.Level.push_back({corner.X, corner.Y, change(LevelAt(corner))});
        GameCaches::ForgetSurfaceAround(Game::Model().TerrainModel, corner);
    }
    Game::ActionSender().SendAction(action);
}

void ForbidSpanStarts(const Region& region) {
    const TerrainModel& terrain = Game::Model().TerrainModel;
    const int width = terrain.Width.V();
    for (const Vector2I cell : region) {
        const int index = GetCellIndex(terrain, cell);
        // A bridge start goes when its own cell or a direct neighbour is in the region, a tunnel
        // start only when its own cell is. With a width of 40, cell 85 takes bridge starts 84, 85,
        // 86, 45 and 125.
        for (const int nearby : {index, index - 1, index + 1, index - width, index + width})
            GameCaches::BridgeStartCellIndices.erase(nearby);
        GameCaches::TunnelStartCellIndices.erase(index);
    }
}

// Averages the cells in whole numbers, so cells (3,4), (4,4) and (4,5) give (3,4). The region must
// not be empty, because the sum is divided by its size.
Vec3 CentreOf(const Region& region) {
    Vector2I sum;
    for (const Vector2I cell : region)
        sum += cell;
    const Vector2I centre = sum / static_cast<int>(region.size());
    return GetCellCenter(Game::Model().TerrainModel, centre.X, centre.Y);
}

std::vector<LevelObjectModel*> ObjectsOn(const Region& region) {
    return LevelObjectModelUtils::GetObjectsOnCells(Game::Model(), Game::Controller(), region);
}

/// One member of a linked group takes the rest with it. Special objects are spared.
void DeleteOrdinaryObjects(const Region& region) {
    // The ids are copied before anything is deleted, so the loop over object pointers is over when
    // the model starts to change.
    std::vector<std::string> doomed;
    std::set<int> groups;
    for (const LevelObjectModel* object : ObjectsOn(region)) {
        const int link = object->LinkedObjectsId.V();
        // A link of 0 or less means no group. Of three ordinary objects with links 0, 7 and 7, the
        // first two are listed. A special object fails the first test and so doesn't use up its
        // group's entry.
        if (object->SpecialObjectId.V() == 0 && (link <= 0 || groups.insert(link).second))
            doomed.push_back(object->Id.V());
    }
    for (const std::string& id : doomed)
        Game::ActionSender().SendAction(DeleteLevelObjectAction{.RuntimeId = id, .Force = true});
}

/// An object on ground that is being raised.
struct Passenger {
    // An id and not a pointer, because the object may be deleted while the routine waits between
    // steps.
    std::string Id;
    /// Water keeps its place in the world while the ground moves under it.
    std::optional<Vec3> WaterPosition;
};

// Must run before the first step, while water still has the position that it is to keep.
std::vector<Passenger> PassengersOn(const Region& region) {
    std::vector<Passenger> passengers;
    for (const LevelObjectModel* object : ObjectsOn(region)) {
        Passenger& passenger = passengers.emplace_back(Passenger{object->Id.V()});
        const LevelObjectParameters& parameters = *object->GetParameters(Game::Controller());
        if (parameters.MetaKey == MetaKey::WaterColor)
            passenger.WaterPosition = LevelObjectModelUtils::GetPosition(
                Game::Model().TerrainModel, parameters, object->Cell.V(), object->Rotation.V(), object->Offset.V());
    }
    return passengers;
}

void PlaceAgain(const Passenger& passenger) {
    const LevelObjectModel* object = Game::Model().LevelObjectsModel.Objects.Find(passenger.Id);
    if (!object)
        return;
    // The object's own cell is sent back to it; only water also gets a cell and an offset worked
    // out anew.
    ChangeLevelObjectAction change{.RuntimeId = passenger.Id, .Cell = object->Cell.V()};
    if (passenger.WaterPosition) {
        // Repeated at each step, since the same place in the world needs another offset once the
        // ground below has moved.
        const auto [cell, offset] = LevelObjectModelUtils::GetBestPosition(
            Game::Model().TerrainModel, *object->GetParameters(Game::Controller()), *passenger.WaterPosition,
            object->Rotation.V(), false);
        change.Cell = cell;
        change.Offset = offset;
    }
    Game::ActionSender().SendAction(change);
}

// Sends each cell the track it already has, leaving out cells without any.
void LayTrackAgain(const Region& region) {
    const BWModel& model = Game::Model();
    SetRailsAction action;
    for (const Vector2I cell : region)
        if (const DirectionMask track = RailsModelUtils::GetRails(model.TerrainModel, model.RailsModel, cell);
            !track.IsEmpty())
            action.Rails.push_back({cell.X, cell.Y, track});
    Game::ActionSender().SendAction(action);
}

}

void LevelObjectActivator::InitBreakGround() {
    ShowMeshOnlyInEditor();
    if (LevelLoader::IsEditing())
        return;
    // The region is fixed here, from the levels at initialisation: later changes of the ground
    // don't alter which cells break.
    const int own = LevelAt(_model->Cell.V());
    _cells = Spread(_model->Cell.V(), SIZE_MAX, [&](int level) { return level <= own; });
}

void LevelObjectActivator::InitRaiseGround() {
    ShowMeshOnlyInEditor();
    if (LevelLoader::IsEditing())
        return;
    // The arguments are, in order, the target level, the duration in seconds and the number of
    // steps.
    ReadArguments({&_delta.x, &_duration, &_delta.z});
    const int own = LevelAt(_model->Cell.V());
    // A target below the activator's own level takes the ground at or above that level, any other
    // target the ground at or below it. From level 5, a target of 2 cuts the connected cells of 5
    // and more, and a target of 8 lifts those of 5 and less.
    const bool cutsHill = TruncateToInt(_delta.x) < own;
    _cells = Spread(_model->Cell.V(), WidestRaisedFrontier,
                    [&](int level) { return cutsHill ? level >= own : level <= own; });
}

void LevelObjectActivator::DoBreakGround() {
    if (_cells.empty())
        return;
    // The span starts, track and ordinary objects are dealt with at once; the ground itself starts
    // to move a frame later, in the routine.
    ForbidSpanStarts(_cells);
    Pool::Instantiate(*_source.HelperPrefab).SetPosition(CentreOf(_cells));
    Game::SoundSource().PlayOnce(Game::Prefabs().Sound.VolcanoExplosion);
    ClearTrack(_cells);
    DeleteOrdinaryObjects(_cells);
    StartRoutine(BreakGround());
}

// Both routines first leave the notification that brought the trigger. Actions sent inside it are only queued, and
// what follows each step here must see the ground as that step has left it.
Routine LevelObjectActivator::BreakGround() {
    co_await NextFrame();
    // With no steps the loop is skipped, and so is the division by their number.
    const int steps = TruncateToInt(_delta.z);
    for (int step = 0; step < steps; ++step) {
        // Each corner draws its own change at each step, which makes the ground uneven. The draw
        // is cut towards zero: -1.7 lowers a corner by 1.
        ChangeLevels(_cells, [&](int level) {
            return WrappingAdd(level, TruncateToInt(Random::Rules().Range(_delta.x, _delta.y)));
        });
        co_await Seconds(_duration / static_cast<float>(steps));
    }
}

Routine LevelObjectActivator::RaiseGround() {
    co_await NextFrame();
    const int target = TruncateToInt(_delta.x);
    const int steps = TruncateToInt(_delta.z);
    const std::vector<Passenger> passengers = PassengersOn(_cells);
    for (int left = steps; left > 0; --left) {
        ChangeLevels(_cells, [&](int level) {
            // One level per step, and whatever is left in the last one, so that the region ends
            // flat. From 2 to 6 in three steps, a corner goes to 3, 4 and 6.
            return left == 1 || level == target ? target : level + (level < target ? 1 : -1);
        });
        // Objects and track follow after the levels, because placing water reads the terrain as it
        // is now.
        for (const Passenger& passenger : passengers)
            PlaceAgain(passenger);
        LayTrackAgain(_cells);
        Game::SoundSource().PlayOnce(Game::Prefabs().Sound.ArtificialIsland);
        co_await Seconds(_duration / static_cast<float>(steps));
    }
    // Left until the last step is over, as each earlier one is followed by another change of the
    // levels.
    Game::SpanStartsNeeded.Raise();
    Reflood();
}

}
