#pragma once

#include "platform/render/Material.h"

/// Track takes its colours from a small palette texture, so that shifting a piece's coordinates changes its whole look.
namespace Branwick::inline Client::TrackLooks {

/// The columns of the palette. The first two are the bed, which is there before the rest is laid.
enum class Paint { Ballast, BallastSide, Sleeper, RailTop, RailSide, Mast, Wire, Post };
enum class ArrowPaint { Face, Rim };

inline constexpr Vec4 Affordable{0.5f, 0.5f, 0, 0};
inline constexpr Vec4 Unaffordable{0, 0.5f, 0, 0};
inline constexpr Vec4 BlockedArrow{0, -0.5f, 0, 0};

/// Of built track, and of an arrow that is not blocked.
Vec2 UvOf(Paint paint);
Vec2 UvOf(ArrowPaint paint);

const MaterialRef& TrackMaterial();
const MaterialRef& ArrowMaterial();

}  // namespace Branwick::inline Client::TrackLooks
