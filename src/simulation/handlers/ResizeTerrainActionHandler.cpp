/*
 * Gives the square terrain a new side and shifts its content by an offset. Heights, textures and
 * track are carried over, while the bridge and tunnel grids are emptied and worked out again at
 * the end. The order matters: grids first, then the objects' cells, then the caches, and last the
 * recalculation, which needs all three.
 */
#include "simulation/handlers/ResizeTerrainActionHandler.h"

#include "game_state/GameCaches.h"
#include "game_state/LevelHost.h"
#include "game_state/files/LevelValidation.h"
#include "game_state/rules/RailsModelUtils.h"
#include "simulation/BWController.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace Branwick::inline Server {

namespace {

// Moves the content of a square grid into one of another side.
template <class T>
void Reframe(ListModelProperty<T>& grid, int oldSide, int side, Vector2I shift) {
    // New places start with the type's default value, and content shifted past an edge is dropped.
    // From side 3 to side 4 with shift (1, 0), index 4 is place (1, 1), moves to (2, 1) and lands
    // at 2 + 1 * 4 = 6.
    std::vector<T> moved(std::size_t(side) * std::size_t(side));
    for (int index = 0; index < grid.Count(); ++index) {
        const Vector2I place = Vector2I(index % oldSide, index / oldSide) + shift;
        if (place.X >= 0 && place.X < side && place.Y >= 0 && place.Y < side)
            moved[std::size_t(place.X) + std::size_t(place.Y) * std::size_t(side)] = grid[index];
    }
    grid.SetValue(std::move(moved));
}

template <class T>
void Blank(ListModelProperty<T>& grid, int side) {
    // For grids that are derived from objects and terrain: the old content is not worth moving, as
    // the recalculation fills them.
    grid.SetValue(std::vector<T>(std::size_t(side) * std::size_t(side)));
}

void ResizeGrids(TerrainModel& terrain, RailsModel& rails, int size, Vector2I shift) {
    // Read before Width is overwritten, because the rail grids further down still need the old
    // side.
    const int oldSize = terrain.Width.V();
    // Heights sit on vertices, one more per side than cells: 10 cells have 11 vertices.
    Reframe(terrain.Levels, oldSize + 1, size + 1, shift);
    Reframe(terrain.TextureIndices, oldSize, size, shift);
    // Raises negative texture indices to 0.
    for (int index = 0; index < terrain.TextureIndices.Count(); ++index)
        terrain.TextureIndices.SetAt(index, std::max(terrain.TextureIndices[index], 0));
    terrain.Width.SetV(size);
    terrain.Height.SetV(size);

    Reframe(rails.Rails, oldSize, size, shift);
    Reframe(rails.ArrowDirection, oldSize, size, shift);
    Reframe(rails.Undeletable, oldSize, size, shift);
    Blank(rails.Bridges, size);
    Blank(rails.Tunnels, size);
    Blank(rails.BridgeSurfaceLevels, size);
    Blank(rails.TunnelSurfaceLevels, size);
}

}

void ResizeTerrainActionHandler::HandleAction(BWModel& model, const ResizeTerrainAction& action, BWClient&,
                                              BWController& controller) {
    // Checked before the first change, so a refused size leaves the model as it was.
    if (action.Size < 1 || action.Size > LevelLimits::TerrainSide)
        throw std::invalid_argument(
            fmt::format("A terrain measures from 1 to {} cells, not {}.", LevelLimits::TerrainSide, action.Size));

    const Vector2I shift(action.OffsetX, action.OffsetY);
    ResizeGrids(model.TerrainModel, model.RailsModel, action.Size, shift);
    LevelHost::Current().TerrainResized(action.Size);

    // Objects move by the same shift as the ground, and so keep their place on it.
    if (shift != Vector2I::Zero)
        for (LevelObjectModel& object : model.LevelObjectsModel.Objects.Values())
            object.Cell.SetV(object.Cell.V() + shift);

    GameCaches::InitCells(action.Size, action.Size);
    RailsModelUtils::RecalculateBridgesAndTunnels(true, model, controller);
}

}
