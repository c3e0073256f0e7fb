// What the quadratic and the cubic spline share: a Bezier curve in world space, measured and sampled alike.
#pragma once

#include "platform/core/Math.h"

#include <array>
#include <cstddef>
#include <functional>
#include <limits>

namespace Branwick::inline Keel {

template <std::size_t PointCount>
class BezierCurve {
public:
    Vec3 Begin() const { return _points.front(); }
    Vec3 End() const { return _points.back(); }
    void SetBegin(Vec3 point) { SetPoint(0, point); }
    void SetEnd(Vec3 point) { SetPoint(PointCount - 1, point); }

    // The sum of ten chords, worked out on first use after a change.
    float Length() const;

    // u runs from 0 at the beginning to 1 at the end, and is not clamped.
    Vec3 GetPoint(float u) const;

    // Neither is normalised. The normal is the horizontal perpendicular to the forward direction.
    Vec3 GetForward(float u) const;
    Vec3 GetNormal(float u) const;

    // Samples the curve about once per unit of length.
    bool IsPointOnCurve(Vec3 point, float tolerance) const;

    bool operator==(const BezierCurve& other) const { return _points == other._points; }
    /// Tells one curve object from another, as equality does not: equal curves need not hash alike.
    std::size_t GetHashCode() const { return std::hash<const void*>()(this); }

protected:
    explicit BezierCurve(const std::array<Vec3, PointCount>& points) : _points(points) {}

    Vec3 Point(std::size_t index) const { return _points[index]; }
    void SetPoint(std::size_t index, Vec3 point) {
        _points[index] = point;
        _lenght = NotMeasured;
    }

private:
    static constexpr float NotMeasured = std::numeric_limits<float>::quiet_NaN();

    mutable float _lenght = NotMeasured;
    std::array<Vec3, PointCount> _points;
};

}
