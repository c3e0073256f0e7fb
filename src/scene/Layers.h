// The layers of the game's scene objects, which cameras and ray casts pick by.
#pragma once

namespace Branwick::inline Client::Layers {

inline constexpr int Default = 0;
inline constexpr int Terrain = 8;
inline constexpr int LevelObjects = 9;
inline constexpr int Gizmo = 10;
/// Seen only by the camera that renders thumbnails.
inline constexpr int Preview = 11;

}
