#pragma once

#include "platform/render/Mesh.h"

namespace Branwick::inline Client {

/// Unturned, they run from east to west, from north-east to south-west, from east to south-west and from east to
/// north-west; that is also the way they are laid.
enum class TrackShape { Straight, Diagonal, TurnLeft, TurnRight };

/// The models of track, swept along the very curves that trains ride, in the axes `TerrainAlignedMesh` expects.
namespace TrackMeshes {

/// The pitch that stands such a model upright in the world.
inline constexpr float UprightPitch = -90;

/// The alternative look has a mast where the line is wired, and a small post where it is not.
MeshRef Rails(TrackShape shape, bool wired, bool alternative);
/// Points at the end of the shape's way, or back at its start.
MeshRef Arrow(TrackShape shape, bool towardsStart);
/// A flat ring around a cell's middle, in the world's axes.
MeshRef Ring();

}  // namespace TrackMeshes
}  // namespace Branwick::inline Client
