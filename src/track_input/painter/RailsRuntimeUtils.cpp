/*
 * Combines the model's rails with the preview held in the runtime, finds the objects standing in
 * the path's way, and prices the whole. GetCurrentBuildingPrice computes afresh from the runtime's
 * path, preview and building mode. UpdateBuildPrice stores that result here and copies its total
 * to the runtime, while the two getters at the end only read the stored value, so it has to run
 * after a change to the path or preview for them to keep up.
 */
#include "track_input/painter/RailsRuntimeUtils.h"

#include "game_state/model/BWModel.h"
#include "game_state/rules/LevelObjectModelUtils.h"
#include "game_state/rules/RailsModelUtils.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "platform/core/Numbers.h"
#include "platform/core/Runtime.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "scene/templates/GamePrefabs.h"
#include "simulation/BWController.h"
#include "track_input/demolition/DemolitionFees.h"

namespace Branwick::inline Client {
namespace RailsRuntimeUtils {
namespace {

/// An approach cell and a ramp.
constexpr std::ptrdiff_t SpanEndLength = 2;

BuildPrice current;
const ResetOnShutdown reset{[] { current = {}; }};

double TrackPrice(const std::vector<Vector2I>& path) {
    const BWModel& model = Game::Model();
    double price = 0;
    for (const Vector2I cell : path) {
        const DirectionMask existing = RailsModelUtils::GetRails(model.TerrainModel, model.RailsModel, cell);
        const DirectionMask building = GetBuildingRails(cell, model.TerrainModel);
        // A cell is charged only if the preview adds a side that the model's rails lack and the
        // change does not count as a replacement. A path of five cells, two of them retracing
        // existing rails, costs at most three times RailsCost.
        if ((existing | building) != existing &&
            !RailsModelUtils::ShouldReplaceRails(model.TerrainModel, model.RailsModel, cell, existing, building))
            price += Game::Settings().RailsCost;
    }
    return price;
}

/// The span between the two approach cells; 0 when the path is not a planned bridge or tunnel.
double SpanPrice(const std::vector<Vector2I>& path) {
    const InterfaceRuntime& mode = Game::Runtime().InterfaceRuntime;
    if (!mode.IsBuildingSpan() || std::ssize(path) < 2 * SpanEndLength)
        return 0;

    const GeneralModel& general = Game::Model().GeneralModel;
    const bool isTunnel = !mode.IsBuildingBridge;
    const BridgeObject* span =
        Game::Prefabs().FindBridgeObject(isTunnel ? general.TunnelId.V() : general.BridgeId.V(), isTunnel);
    // Only the two approach cells are left out, so the ramps are paid as span: seven cells give
    // five times PricePerCell. An unknown prefab gives 0, which makes the caller price the path as
    // plain track.
    return span ? span->PricePerCell * static_cast<double>(path.size() - 2) : 0;
}

int DestructionsPrice() {
    DemolitionFees fees;
    for (const LevelObjectModel* object : ObjectsToClear())
        if (IsRemovable(*object) || !object->GetParameters(Game::Controller())->DoNotBlockDeletionChecked(*object))
            fees.Add(*object);
    return fees.Total();
}

}

DirectionMask GetBuildingRails(Vector2I cell, const TerrainModel& terrain) {
    const std::vector<DirectionMask>& preview = Game::Runtime().RailsRuntime.BuildingRails;
    const int index = TerrainModelUtils::GetCellIndex(terrain, cell);
    // The preview may be empty or shorter than the terrain, so the index is checked against its
    // own size.
    return index >= 0 && index < std::ssize(preview) ? preview[index] : DirectionMask();
}

DirectionMask GetMergedRails(Vector2I cell, const RailsModel& rails, const TerrainModel& terrain) {
    return RailsModelUtils::GetRails(terrain, rails, cell) | GetBuildingRails(cell, terrain);
}

std::vector<LevelObjectModel*> ObjectsToClear() {
    // This is a copy, so cutting out the middle below leaves the runtime's path intact.
    std::vector<Vector2I> cells = Game::Runtime().RailsRuntime.CurrentPath.value_or(std::vector<Vector2I>());
    // The length check keeps the erased range from running backwards on short paths. Of seven
    // cells, the first two and last two stay and the middle three go.
    if (Game::Runtime().InterfaceRuntime.IsBuildingTunnel && std::ssize(cells) > 2 * SpanEndLength)
        cells.erase(cells.begin() + SpanEndLength, cells.end() - SpanEndLength);

    std::vector<LevelObjectModel*> objects =
        LevelObjectModelUtils::GetObjectsOnCells(Game::Model(), Game::Controller(), cells);
    std::erase_if(objects,
                  [](const LevelObjectModel* object) { return object->GetParameters(Game::Controller())->IsBridge; });
    return objects;
}

BuildPrice GetCurrentBuildingPrice() {
    const std::optional<std::vector<Vector2I>>& path = Game::Runtime().RailsRuntime.CurrentPath;
    if (!path || path->empty())
        return {};

    const double span = SpanPrice(*path);
    // A priced span pays ordinary track for its two approach cells only: seven cells cost 5 *
    // PricePerCell + 2 * RailsCost, plus fees.
    const double track = span > 0 ? 2.0 * Game::Settings().RailsCost : TrackPrice(*path);
    const int destructions = DestructionsPrice();
    // The fees are already inside the total, so adding the two fields would count them twice.
    return {TruncateToInt(track + span + destructions), destructions};
}

void UpdateBuildPrice() {
    current = GetCurrentBuildingPrice();
    Game::Runtime().RailsRuntime.BuildingPrice = current.Total;
}

int CurrentBuildingPrice() {
    return current.Total;
}

int CurrentRailsDestructionsPrice() {
    return current.Destructions;
}

}
}
