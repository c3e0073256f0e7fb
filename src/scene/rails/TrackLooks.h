#pragma once

#include "platform/render/Material.h"

/// Track takes its colours from a small palette texture, so that shifting a piece's coordinates changes its whole look.
namespace Branwick::inline Client::TrackLooks {

/// The columns of the palette. The first two are the bed, which is there before the rest is laid.
enum class Paint { Ballast, BallastSide, Sleeper, RailTop, RailSide, Mast, Wire, Post };
enum class ArrowPaint { Face, Rim };

/// The palette holds three sets of columns in each of its two rows.
inline constexpr float SetWidth = 1.0f / 3;
inline constexpr Vec4 Affordable{SetWidth, 0.5f, 0, 0};
inline constexpr Vec4 Unaffordable{0, 0.5f, 0, 0};
/// The two branches of a switch: the one that trains take polished and bright, the other dull, so that a glance tells
/// the way a junction is set.
inline constexpr Vec4 TakenBranch{2 * SetWidth, 0, 0, 0};
inline constexpr Vec4 IdleBranch{SetWidth, 0, 0, 0};
inline constexpr Vec4 BlockedArrow{0, -0.5f, 0, 0};

/// Of built track, and of an arrow that is not blocked.
Vec2 UvOf(Paint paint);
Vec2 UvOf(ArrowPaint paint);

const MaterialRef& TrackMaterial();
const MaterialRef& ArrowMaterial();

}  // namespace Branwick::inline Client::TrackLooks
