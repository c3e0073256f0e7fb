#pragma once

#include "platform/render/Color32.h"

/// Keeps a field of one ground from looking painted on: a tint for each facet, which multiplies its tile's colour.
/// Its alpha is the strength of the cell grid.
namespace Branwick::inline Client::GroundShading {

/// Broad warm and cool patches, a slight difference from facet to facet, and earthier slopes.
Color32 OfFacet(const Vec3& center, const Vec3& normal, int seed);
/// Even, since any difference would show as a long streak there.
Color32 OfBorder(float height);

}  // namespace Branwick::inline Client::GroundShading
