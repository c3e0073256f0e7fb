/*
 * Measures and samples a curve from its control points. GetPoint is the exact formula, while the
 * length, the direction between the ends and the on-curve test are approximations built on it. The
 * length is kept until a point changes, so even const calls may write to the object.
 */
#include "utility/splines/BezierCurve.h"

#include <cmath>

namespace Branwick::inline Keel {

namespace {

constexpr int ChordCount = 10;
constexpr float ChordStep = 0.1f;
constexpr float ForwardStep = 0.025f;
constexpr float LastForwardSample = 0.975f;

float SquaredDistance(Vec3 a, Vec3 b) {
    return glm::dot(a - b, a - b);
}

}

template <std::size_t PointCount>
float BezierCurve<PointCount>::Length() const {
    // Zero is a valid length, so NaN marks one not yet measured, and it can be found only with
    // isnan.
    if (!std::isnan(_lenght))
        return _lenght;

    float sum = 0;
    float u = ChordStep;
    Vec3 previous = Begin();
    for (int chord = 0; chord < ChordCount; ++chord, u += ChordStep) {
        const Vec3 point = GetPoint(u);
        sum += std::sqrt(SquaredDistance(previous, point));
        previous = point;
    }
    return _lenght = sum;
}

template <std::size_t PointCount>
Vec3 BezierCurve<PointCount>::GetPoint(float u) const {
    const float a = 1 - u;
    const auto& p = _points;
    if constexpr (PointCount == 3)
        return a * a * p[0] + 2 * u * a * p[1] + u * u * p[2];
    else
        return a * a * a * p[0] + 3 * u * a * a * p[1] + 3 * u * u * a * p[2] + u * u * u * p[3];
}

template <std::size_t PointCount>
Vec3 BezierCurve<PointCount>::GetForward(float u) const {
    // Near the ends a sample would fall outside 0..1, so the line to the neighbouring control
    // point gives the direction. In between, u = 0.5 compares the points at 0.525 and 0.475.
    if (u < ForwardStep)
        return _points[1] - Begin();
    if (u >= LastForwardSample)
        return End() - _points[PointCount - 2];
    return GetPoint(u + ForwardStep) - GetPoint(u - ForwardStep);
}

template <std::size_t PointCount>
Vec3 BezierCurve<PointCount>::GetNormal(float u) const {
    const Vec3 forward = GetForward(u);
    // Forward (0, 0, 1) gives (-1, 0, 0), and a vertical forward gives zero.
    return {-forward.z, 0, forward.x};
}

template <std::size_t PointCount>
bool BezierCurve<PointCount>::IsPointOnCurve(Vec3 point, float tolerance) const {
    const float squaredTolerance = tolerance * tolerance;
    // Spares the sampling for distant points: with ends 10 apart and a tolerance of 1, those more
    // than about 10.05 from the midpoint of the ends.
    if (SquaredDistance(point, (Begin() + End()) * 0.5f) > squaredTolerance + SquaredDistance(Begin(), End()))
        return false;

    // On an absurdly long curve the step would be too small to move u at all.
    const float step = std::fmax(1 / Length(), std::numeric_limits<float>::epsilon());
    // A length of 5 gives steps of 0.2; a length of zero gives an infinite step, so only the
    // beginning is tested.
    for (float u = 0; u <= 1; u += step)
        if (SquaredDistance(GetPoint(u), point) < squaredTolerance)
            return true;
    return false;
}

// The template's bodies are in this file, so each point count in use has to be instantiated here.
template class BezierCurve<3>;
template class BezierCurve<4>;

}
