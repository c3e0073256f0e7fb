/*
 * Sizes the per-cell arrays of the track state and resets the highlights of the running level.
 */
#include "scene/runtime/RailsRuntime.h"

#include <algorithm>

#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"

namespace Branwick::inline Client {
namespace {

constexpr int DefaultTerrainSize = 72;

}

RailsRuntime::RailsRuntime(AbstractMonitoredTree* parent) : AbstractMonitoredTree(parent) {
    SetTerrainSize(DefaultTerrainSize);
}

void RailsRuntime::SetTerrainSize(int size) {
    // Widening before the multiplication keeps the product out of int; a size of 72 gives 5184
    // cells.
    const size_t cells = static_cast<size_t>(size) * size;
    BuildingRails.assign(cells, {});
    BuildingDirection.assign(cells, {});
    CellHilights.assign(cells, CellHilight::None);
    BuildTime.assign(cells, 0);
}

void RailsRuntime::ClearHighlights(bool silent, CellHilight value) {
    RailsRuntime& runtime = Game::Runtime().RailsRuntime;
    std::ranges::fill(runtime.CellHilights, value);
    // A silent caller has to notify later itself, or listeners do not hear of the change.
    if (!silent)
        runtime.NotifyChanged();
}

}
