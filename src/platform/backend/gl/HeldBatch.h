// What the device keeps of a batch: its vertices sent to the device, sent anew when the batch changes, and what is
// worked out of them once and asked for again frame after frame.
#pragma once

#include "platform/backend/gl/GlObjects.h"
#include "platform/core/Math.h"

#include <cstdint>

namespace Branwick {

struct Batch;
class ShadowDepths;
struct ShadowLookUp;
struct SunOrder;

const GlGeometry& GeometryOf(const Batch& batch);
/// The same with each vertex that recurs sent once, for a mesh drawn many times over; sent when first asked for.
const GlGeometry& SharedGeometryOf(const Batch& batch);
/// What a shadow map needs of the batch, sent when first asked for.
const GlGeometry& PlacesOf(const Batch& batch);
/// Whether the corners of every triangle share their normal and colour, and on the ground their tile too.
bool IsFaceted(const Batch& batch);
/// Round the batch's vertices, relative to its origin.
const Bounds& BoxOf(const Batch& batch);
/// The batch's triangles sorted by their sunlight under the scenery's shadow map with that key, for look-ups of that
/// reach, if they have been.
const SunOrder* SunOrderOf(const Batch& batch, std::uint64_t shadowKey, float reach);
/// Sorts them under that map, keeps the order until the batch changes, and sends it to the device.
const SunOrder& SendInSunOrder(const Batch& batch, std::uint64_t shadowKey, const ShadowLookUp& lookUp,
                               const ShadowDepths& depths);
/// The batch's vertices with its triangles in the order last sorted.
const GlGeometry& SunOrderedGeometryOf(const Batch& batch);

}  // namespace Branwick
