// The matrices and view uniforms that take a frame's positions to the screen and to the sun's shadow maps. Positions
// are sent relative to an origin near them, since the world's coordinates may be far from zero.
#pragma once

#include "platform/backend/gl/GlProgram.h"
#include "platform/render/pipeline/DrawList.h"

namespace Branwick::ViewMatrices {

/// `matrix` for positions relative to `origin`; worked out in double, as both may be far from zero.
Mat4 From(const Mat4& matrix, const Vec3& origin);
Mat4 Shift(const Vec2& by);
/// The size of one texel of the shadow map, in its texture coordinates.
float TexelOf(const ShadowPlan& shadows);
/// How far along its normal a surface looks its shadow up, in the world.
float ShadowLift(const ShadowPlan& shadows);
Mat4 ToClip(const DrawList& list, const Vec3& origin);
/// `fromSun` places a map within the sun's clip space.
Mat4 ToShadowMap(const DrawList& list, const Vec3& origin, const Mat4& fromSun = Mat4(1.0f));
/// The eye's depth terms, the time, the lights and the shadows' texel and lift.
void SetViewUniforms(const GlProgram& program, const DrawList& list);

}
