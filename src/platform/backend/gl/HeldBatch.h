// What the device keeps of a batch: its vertices sent to the device, sent anew when the batch changes, and what is
// worked out of them once and asked for again frame after frame.
#pragma once

#include "platform/backend/gl/GlObjects.h"
#include "platform/core/Math.h"

namespace Branwick {

struct Batch;

const GlGeometry& GeometryOf(const Batch& batch);
/// The same with each vertex that recurs sent once, for a mesh drawn many times over; sent when first asked for.
const GlGeometry& SharedGeometryOf(const Batch& batch);
/// What a shadow map needs of the batch, sent when first asked for.
const GlGeometry& PlacesOf(const Batch& batch);
/// Whether the corners of every triangle share their normal and colour, and on the ground their tile too.
bool IsFaceted(const Batch& batch);
/// Round the batch's vertices, relative to its origin.
const Bounds& BoxOf(const Batch& batch);

}  // namespace Branwick
