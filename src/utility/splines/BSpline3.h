// A cubic Bezier curve: the rail a train rides through one cell, or a camera's flight.
#pragma once

#include "utility/splines/BezierCurve.h"

namespace Branwick::inline Keel {

class BSpline3 : public BezierCurve<4> {
public:
    BSpline3() : BSpline3({}, {}, {}, {}) {}
    BSpline3(Vec3 begin, Vec3 controlPointA, Vec3 controlPointB, Vec3 end)
        : BezierCurve({begin, controlPointA, controlPointB, end}) {}

    Vec3 ControlPointA() const { return Point(1); }
    Vec3 ControlPointB() const { return Point(2); }
    void SetControlPointA(Vec3 point) { SetPoint(1, point); }
    void SetControlPointB(Vec3 point) { SetPoint(2, point); }

    BSpline3 Reversed() const { return {End(), ControlPointB(), ControlPointA(), Begin()}; }
};

}
