#pragma once

#include "game_state/Fwd.h"
#include "platform/render/Material.h"
#include "scene/runtime/RailsRuntime.h"
#include "utility/rendering/PlanesMesh.h"

/// The coloured tiles that the track tools lay on cells. A tile's pattern tells flat ground from a ramp, which only
/// takes a straight, and from a twisted cell.
namespace Branwick::inline Client::CellHighlights {

PlanesMesh::Item QuadOn(const TerrainModel& terrain, Vector2I cell, CellHilight highlight);
const MaterialRef& TileMaterial();

}  // namespace Branwick::inline Client::CellHighlights
