// The ground of the main menu's diorama: an island with a cove, and the ring of track that runs round it. Angles are
// degrees, counter-clockwise from +x as seen from above.
#pragma once

#include "platform/render/Mesh.h"

namespace Branwick::inline Menu::Island {

/// The meadow is at 0.
inline constexpr float SeaLevel = -1.1f;
inline constexpr Color SeaColor = Color::Hex(0x62b8e2);
/// How much larger than in a level the track and the train are.
inline constexpr float TrainScale = 1.7f;
inline constexpr float RailHead = 0.13f;

/// Whether the meadow reaches at least `margin` beyond the point.
bool IsInland(const Vec3& point, float margin);
float DistanceToTrack(const Vec3& point);

float TrackLength();
/// By distance along the ring, which starts at +x and repeats.
Vec3 TrackPoint(float distance);
/// The yaw of something that travels along it there.
float TrackHeading(float distance);

MeshRef Ground();
MeshRef Track();

}
