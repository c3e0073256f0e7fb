#pragma once

#include "game_state/Fwd.h"
#include "platform/render/Material.h"
#include "scene/runtime/RailsRuntime.h"
#include "utility/rendering/PlanesMesh.h"

/// The coloured tiles that the track tools lay on cells. A tile's pattern tells flat ground from a ramp, which only
/// takes a straight, and from a twisted cell.
namespace Branwick::inline Client::CellHighlights {

/// How many tiles are laid on top of each other for the highlight: the end of a stroke that stopped short of the
/// pointer must stand out from the faint tiles of the cells it could still reach.
int CoatsOf(CellHilight highlight);
/// The tile of one coat, from 0, each a little above the one below.
PlanesMesh::Item QuadOn(const TerrainModel& terrain, Vector2I cell, CellHilight highlight, int coat = 0);
const MaterialRef& TileMaterial();

}  // namespace Branwick::inline Client::CellHighlights
