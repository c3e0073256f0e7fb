/*
 * Folds an origin's translation into the frame's matrices, so that shaders can work on small
 * relative positions. ToClip passes the origin relative to the eye, and ToShadowMap passes it as
 * it is.
 */
#include "platform/backend/gl/ViewMatrices.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "platform/render/pipeline/Batch.h"

namespace Branwick::ViewMatrices {
namespace {

/// Surfaces look their shadow up this many texels off themselves, which keeps them from shading their own face.
constexpr float ShadowLiftTexels = 1.35f;

}

Mat4 From(const Mat4& matrix, const Vec3& origin) {
    return Mat4(glm::translate(glm::dmat4(matrix), glm::dvec3(origin)));
}

Mat4 Shift(const Vec2& by) {
    return glm::translate(Mat4(1.0f), Vec3(by, 0));
}

float TexelOf(const ShadowPlan& shadows) {
    // A plan without a map, of size 0, gives 1 instead of dividing by zero.
    return 1.0f / static_cast<float>(std::max(shadows.MapSize, 1));
}

float ShadowLift(const ShadowPlan& shadows) {
    return shadows.TexelSize * ShadowLiftTexels;
}

Mat4 ToClip(const DrawList& list, const Vec3& origin) {
    return From(list.Projection * list.View, origin - list.Eye);
}

Mat4 ToShadowMap(const DrawList& list, const Vec3& origin, const Mat4& fromSun) {
    // Takes -1..1 to 0..1, halving before it shifts: -1 becomes -0.5 + 0.5 = 0.
    const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(1.0f), Vec3(0.5f)), Vec3(0.5f));
    return clipToTexture * fromSun * From(list.Shadows.ToSun, origin);
}

void SetViewUniforms(const GlProgram& program, const DrawList& list) {
    const Mat4& lens = list.Projection;
    // GLM indexes the column first: the first pair turns the eye's z into clip z, the second pair
    // into clip w.
    program.Set("uDepthTerms", Vec4(lens[2][2], lens[3][2], lens[2][3], lens[3][3]));
    program.Set("uTime", list.Time);
    program.Set("uLayingTime", LayingTime);
    program.Set("uToSun", list.Lights.ToSun);
    program.Set("uSun", list.Lights.Sun);
    program.Set("uSky", list.Lights.Sky);
    program.Set("uGround", list.Lights.Ground);
    program.Set("uShadowTexel", TexelOf(list.Shadows));
    program.Set("uShadowLift", ShadowLift(list.Shadows));
}

}
