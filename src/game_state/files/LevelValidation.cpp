/*
 * Walks a loaded level and throws an InvalidLevelError at the first thing that breaks a limit or a
 * needed shape. ValidateLevel runs the passes in turn: the grid, the texts, the lists of objects
 * and trains, then totals and finite numbers. The passes state their demands through small helpers
 * that end in Require, the one place that throws. The model is const throughout, so a level either
 * passes as it stands or is refused; nothing is repaired.
 */
#include "game_state/files/LevelValidation.h"

#include "game_state/model/BWModel.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Branwick::inline Shared {

namespace {

// The problem is a clause without a full stop, since the sentence is closed here. Arguments are
// worked out at each call, but the text is formatted only on failure.
template <class... Arguments>
void Require(bool holds, fmt::format_string<Arguments...> problem, Arguments&&... arguments) {
    if (!holds)
        throw InvalidLevelError(
            "The level is not valid: " + fmt::format(problem, std::forward<Arguments>(arguments)...) + ".");
}

// The side comes in 64 bits so that its square is not limited to int's range.
void RequireLength(std::string_view list, int count, std::int64_t side) {
    Require(count == side * side, "{} has {} entries where the terrain needs {}", list, count, side * side);
}

void RequireAtMost(std::string_view list, int count, int most) {
    Require(count <= most, "{} has {} entries, more than the {} a level may have", list, count, most);
}

void RequireText(std::string_view field, const std::string& text, std::size_t most) {
    // Counts bytes, not letters, so a text whose letters take several bytes reaches the limit with
    // fewer of them.
    Require(text.size() <= most, "{} is {} bytes long, longer than the {} a level may have", field, text.size(), most);
}

void ValidateGrid(const TerrainModel& terrain, const RailsModel& rails) {
    const std::int64_t size = terrain.Width.V();
    // Comes before the lengths, which are all worked out from this one side. A terrain of 0 cells
    // or of unequal sides stops here.
    Require(size > 0 && size == terrain.Height.V(), "its terrain measures {} by {} cells", size, terrain.Height.V());
    Require(size <= LevelLimits::TerrainSide, "its terrain is {} cells wide, more than the {} a level may be", size,
            LevelLimits::TerrainSide);

    // Levels belong to vertices, one more each way than cells: a side of 128 needs 129 * 129 =
    // 16641 levels, but 128 * 128 = 16384 entries in each per-cell table.
    RequireLength("Levels", terrain.Levels.Count(), size + 1);
    RequireLength("TextureIndices", terrain.TextureIndices.Count(), size);
    RequireLength("Rails", rails.Rails.Count(), size);
    RequireLength("ArrowDirection", rails.ArrowDirection.Count(), size);
    RequireLength("Bridges", rails.Bridges.Count(), size);
    RequireLength("BridgeSurfaceLevels", rails.BridgeSurfaceLevels.Count(), size);
    RequireLength("Tunnels", rails.Tunnels.Count(), size);
    RequireLength("TunnelSurfaceLevels", rails.TunnelSurfaceLevels.Count(), size);
    RequireLength("Undeletable", rails.Undeletable.Count(), size);
    // A list of some cells, not a table with an entry for each, so it has a ceiling and no exact
    // length.
    RequireAtMost("BlockedCells", rails.BlockedCells.Count(), LevelLimits::TerrainCells);
}

using Text = std::pair<std::string_view, const ModelProperty<std::string>*>;

void ValidateGeneral(const GeneralModel& general) {
    // Pairs each field with the name that the error shows, so that one loop applies the same limit
    // to all of them.
    for (const auto& [name, field] : {Text{"LevelName", &general.LevelName}, Text{"BridgeId", &general.BridgeId},
                                      Text{"TunnelId", &general.TunnelId}})
        RequireText(name, field->V(), LevelLimits::NameBytes);
    for (const auto& [name, field] : {Text{"Title", &general.Title}, Text{"Description", &general.Description},
                                      Text{"SpecialMechanicParameters", &general.SpecialMechanicParameters}})
        RequireText(name, field->V(), LevelLimits::TextBytes);
}

void ValidateObjects(const LevelObjectsModel& objects) {
    RequireAtMost("Objects", objects.Objects.Count(), LevelLimits::Objects);
    RequireAtMost("Productions", objects.Productions.Count(), LevelLimits::Stations);
    RequireAtMost("Cities", objects.Cities.Count(), LevelLimits::Stations);

    for (const auto& [id, object] : objects.Objects) {
        // The map's key is a separate string from the object's own Id, so both are measured.
        RequireText("An object's key", id, LevelLimits::NameBytes);
        for (const auto& [name, field] :
             {Text{"Id", &object.Id}, Text{"PrefabId", &object.PrefabId}, Text{"Metadata", &object.Metadata},
              Text{"ActiveObjectArgs", &object.ActiveObjectArgs}})
            RequireText(name, field->V(), LevelLimits::NameBytes);
    }
    for (const auto& [id, production] : objects.Productions) {
        RequireText("A production's key", id, LevelLimits::NameBytes);
        using List = std::pair<std::string_view, const ListModelProperty<ResourceType>*>;
        for (const auto& [name, list] : {List{"StoredProducedResources", &production.StoredProducedResources},
                                         List{"StoredResources", &production.StoredResources},
                                         List{"ProducingResources", &production.ProducingResources},
                                         List{"RequiredResources", &production.RequiredResources}})
            RequireAtMost(name, list->Count(), LevelLimits::Entries);
    }
    for (const auto& [id, city] : objects.Cities) {
        RequireText("A city's key", id, LevelLimits::NameBytes);
        RequireAtMost("Quests", city.Quests.Count(), LevelLimits::Entries);
    }
}

void ValidateTrains(const TrainsModel& trains, const ColorTrainsModel& colorTrains) {
    RequireAtMost("Trains", trains.Trains.Count(), LevelLimits::Trains);
    for (const auto& [id, train] : trains.Trains) {
        RequireAtMost("Vagons", train.Vagons.Count(), LevelLimits::CarsPerTrain);
        // Bounded by the cells of the largest terrain, 16384, and not by the size of this level's
        // own.
        RequireAtMost("PassedInDirections", train.PassedInDirections.Count(), LevelLimits::TerrainCells);
        RequireText("PrefabId", train.Engine.PrefabId.V(), LevelLimits::NameBytes);
        for (const VagonModel& car : train.Vagons)
            RequireText("PrefabId", car.PrefabId.V(), LevelLimits::NameBytes);
    }

    RequireAtMost("Pool", colorTrains.Pool.Count(), LevelLimits::Entries);
    RequireAtMost("Schedule", colorTrains.Schedule.Count(), LevelLimits::Entries);
    RequireAtMost("BuildSchedule", colorTrains.BuildSchedule.Count(), LevelLimits::Entries);
    RequireAtMost("RewardCoefficient", colorTrains.RewardCoefficient.Count(), LevelLimits::Entries);
    RequireText("ForcedProduction", colorTrains.ForcedProduction.V(), LevelLimits::NameBytes);
}

/// A number that is not finite would turn into a cell, an angle or a frame's step, and converted to a whole number it
/// is undefined. The editor never writes one.
void RequireFinite(std::string_view field, float value) {
    // False for NaN and for both infinities.
    Require(std::isfinite(value), "{} is {}", field, value);
}

// The level's own Speed is left to ValidateCounts, which holds it to a range.
void ValidateNumbers(const BWModel& model) {
    RequireFinite("LevelTimeA", model.GeneralModel.LevelTimeA.V());
    RequireFinite("LevelTimeB", model.GeneralModel.LevelTimeB.V());
    for (const auto& [id, object] : model.LevelObjectsModel.Objects) {
        const Vec3 offset = object.Offset.V();
        for (const float axis : {offset.x, offset.y, offset.z})
            RequireFinite("Offset", axis);
        RequireFinite("Rotation", object.Rotation.V());
        RequireFinite("Scale", object.Scale.V());
    }
    for (const auto& [id, production] : model.LevelObjectsModel.Productions)
        RequireFinite("ProductionTime", production.ProductionTime.V());
    const ColorTrainsModel& colorTrains = model.ColorTrainsModel;
    RequireFinite("Timeout", colorTrains.Timeout.V());
    RequireFinite("Interval", colorTrains.Interval.V());
    RequireFinite("ForcedTimeout", colorTrains.ForcedTimeout.V());
    for (const auto& [id, train] : model.TrainsModel.Trains) {
        RequireFinite("Speed", train.Speed.V());
        RequireFinite("CellDistance", train.Engine.CellDistance.V());
        for (const VagonModel& car : train.Vagons)
            RequireFinite("CellDistance", car.CellDistance.V());
    }
}

// Each of these numbers bounds a loop of the restart or of a frame.
void ValidateCounts(const BWModel& model) {
    const int trains = model.TrainsModel.InitialTrainCount.V();
    Require(trains <= LevelLimits::InitialTrains, "it starts with {} trains", trains);

    // Summed in 64 bits because a few stores can pass int's range: two of 2000000000 make
    // 4000000000.
    std::int64_t stock = 0;
    for (const auto& [id, production] : model.LevelObjectsModel.Productions)
        stock += std::max(0, std::min(production.ProducedResources.V(), production.StoreSize.V()));
    Require(stock <= LevelLimits::ProducedResources, "its productions start with {} goods", stock);

    const float speed = model.GeneralModel.Speed.V();
    // NaN fails both comparisons and infinity fails the second, so neither gets through.
    Require(speed >= 0 && speed <= LevelLimits::Speed, "its speed is {}", speed);
}

}

void ValidateLevel(const BWModel& model) {
    ValidateGrid(model.TerrainModel, model.RailsModel);
    ValidateGeneral(model.GeneralModel);
    // Has to precede ValidateCounts: it caps the productions at 4000, which bounds the loop that
    // adds up their stock.
    ValidateObjects(model.LevelObjectsModel);
    ValidateTrains(model.TrainsModel, model.ColorTrainsModel);
    ValidateCounts(model);
    ValidateNumbers(model);
}

}
