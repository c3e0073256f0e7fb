// A quadratic Bezier curve.
#pragma once

#include "utility/splines/BezierCurve.h"

namespace Branwick::inline Keel {

// Names the three points of a quadratic curve; its setter goes through SetPoint, which also
// discards the measured length.
class BSpline2 : public BezierCurve<3> {
public:
    BSpline2(Vec3 begin, Vec3 controlPoint, Vec3 end) : BezierCurve({begin, controlPoint, end}) {}

    Vec3 ControlPoint() const { return Point(1); }
    void SetControlPoint(Vec3 point) { SetPoint(1, point); }

    // Point u here is point 1 - u of the original.
    BSpline2 Reversed() const { return {End(), ControlPoint(), Begin()}; }
};

}
