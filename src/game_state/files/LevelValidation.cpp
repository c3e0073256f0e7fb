#include "game_state/files/LevelValidation.h"

#include "game_state/model/BWModel.h"

#include <fmt/format.h>
#include <algorithm>
#include <cstdint>

namespace Branwick::inline Shared {

namespace {

template <class... Arguments>
void Require(bool holds, fmt::format_string<Arguments...> problem, Arguments&&... arguments) {
    if (!holds)
        throw InvalidLevelError(
            "The level is not valid: " + fmt::format(problem, std::forward<Arguments>(arguments)...) + ".");
}

void RequireLength(std::string_view list, int count, std::int64_t side) {
    Require(count == side * side, "{} has {} entries where the terrain needs {}", list, count, side * side);
}

void ValidateGrid(const TerrainModel& terrain, const RailsModel& rails) {
    const std::int64_t size = terrain.Width.V();
    Require(size > 0 && size == terrain.Height.V(), "its terrain measures {} by {} cells", size, terrain.Height.V());

    RequireLength("Levels", terrain.Levels.Count(), size + 1);
    RequireLength("TextureIndices", terrain.TextureIndices.Count(), size);
    RequireLength("Rails", rails.Rails.Count(), size);
    RequireLength("ArrowDirection", rails.ArrowDirection.Count(), size);
    RequireLength("Bridges", rails.Bridges.Count(), size);
    RequireLength("BridgeSurfaceLevels", rails.BridgeSurfaceLevels.Count(), size);
    RequireLength("Tunnels", rails.Tunnels.Count(), size);
    RequireLength("TunnelSurfaceLevels", rails.TunnelSurfaceLevels.Count(), size);
    RequireLength("Undeletable", rails.Undeletable.Count(), size);
}

// Each of these numbers bounds a loop of the restart or of a frame.
void ValidateCounts(const BWModel& model) {
    const int trains = model.TrainsModel.InitialTrainCount.V();
    Require(trains <= LevelLimits::InitialTrains, "it starts with {} trains", trains);

    std::int64_t stock = 0;
    for (const auto& [id, production] : model.LevelObjectsModel.Productions)
        stock += std::max(0, std::min(production.ProducedResources.V(), production.StoreSize.V()));
    Require(stock <= LevelLimits::ProducedResources, "its productions start with {} goods", stock);

    const float speed = model.GeneralModel.Speed.V();
    Require(speed >= 0 && speed <= LevelLimits::Speed, "its speed is {}", speed);
}

}

void ValidateLevel(const BWModel& model) {
    ValidateGrid(model.TerrainModel, model.RailsModel);
    ValidateCounts(model);
}

}
