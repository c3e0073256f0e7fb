/*
 * Fills the selectable cells of two highlight modes from the looks that the grid shows at the
 * moment of the call. Both entry points gather cell indices in an ordered set, so a cell found in
 * several ways is registered once, and Offer then swaps the set in for the mode's former items.
 * The grid has to be highlighted for the tool beforehand, or the offer reflects the previous
 * looks.
 */
#include "track_input/gamepad/GamepadTargets.h"

#include <algorithm>
#include <set>

#include "game_state/model/BWModel.h"
#include "game_state/rules/TerrainModelUtils.h"
#include "scene/level/Game.h"
#include "scene/runtime/GameRuntime.h"
#include "simulation/BWController.h"
#include "track_input/gamepad/CellSelectables.h"
#include "track_input/gamepad/GamepadSelection.h"

namespace Branwick::inline Client {
namespace {

using SelectionMode = GamepadSelection::SelectionMode;

// A position in CellHilights serves directly as the cell index, which lets the result merge with
// the indices from SpanEnds.
std::set<int> CellsShownAs(CellHilight look) {
    const std::vector<CellHilight>& highlights = Game::Runtime().RailsRuntime.CellHilights;
    std::set<int> cells;
    for (int index = 0; index < std::ssize(highlights); ++index)
        if (highlights[index] == look)
            cells.insert(index);
    return cells;
}

std::set<int> SpanEnds(const BWModel& model) {
    std::set<int> ends;
    for (const auto& [id, piece] : model.LevelObjectsModel.Objects) {
        const LevelObjectParameters* parameters = piece.GetParameters(Game::Controller());
        // A link of 0 means the piece belongs to no span; without this test every unlinked object
        // would be measured as one.
        if (!parameters || !(parameters->IsBridge || parameters->IsTunnel) || piece.LinkedObjectsId.V() == 0)
            continue;
        // The pieces of one link run along one axis, so the corners of their bounding box are the
        // two ends: pieces at (3,5), (4,5) and (6,5) give (3,5) and (6,5).
        Vector2I low = piece.Cell.V();
        Vector2I high = low;
        for (const auto& [otherId, other] : model.LevelObjectsModel.Objects) {
            if (other.LinkedObjectsId.V() == piece.LinkedObjectsId.V()) {
                const Vector2I cell = other.Cell.V();
                low = {std::min(low.X, cell.X), std::min(low.Y, cell.Y)};
                high = {std::max(high.X, cell.X), std::max(high.Y, cell.Y)};
            }
        }
        if (low != high)
            for (const Vector2I end : {low, high})
                ends.insert(TerrainModelUtils::GetCellIndex(model.TerrainModel, end));
    }
    return ends;
}

template <class Selectable>
void Offer(SelectionMode mode, const std::set<int>& cells) {
    GamepadSelection::ClearSelectables(mode);
    for (const int index : cells)
        GamepadSelection::RegisterSelectable(mode, std::make_shared<Selectable>(index));
}

}

void GamepadTargets::OfferStartPoints() {
    Offer<RailsSelectable>(SelectionMode::RailStartPoint, CellsShownAs(CellHilight::CanBuildRails));
}

void GamepadTargets::OfferDemolitions() {
    std::set<int> cells = CellsShownAs(CellHilight::Deletable);
    cells.merge(CellsShownAs(CellHilight::RefundRails));
    cells.merge(SpanEnds(Game::Model()));
    Offer<DestroyerSelectable>(SelectionMode::Destroying, cells);
}

}
