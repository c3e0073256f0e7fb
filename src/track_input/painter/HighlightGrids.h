// Paints the highlights of the building and demolition modes. Others ask for them through RailsRuntime.
#pragma once

namespace Branwick::inline Client {
namespace HighlightGrids {

/// Free ground, what is removable on it and, unless excludeRails, the track from which a stroke can start.
void ShowBuildingGrid(bool excludeRails);
/// Removable objects and track.
void ShowDestroyGrid();

}
}
