#pragma once

#include "utility/splines/BSpline3.h"

#include <vector>

namespace Branwick::inline Client {

/// An endless, smooth tour over random places: one chain of curves for the eye and one for what it looks at.
class CameraFlight {
public:
    /// `places` must not be empty.
    CameraFlight(const Vec3& eye, const Vec3& lookAt, const std::vector<Vec3>& places);

    Vec3 Eye() const { return _flightPath.GetPoint(_flightT); }
    Vec3 LookAt() const { return _lookAtPath.GetPoint(_flightT); }

    /// Returns whether the leg is over; the next one then has to be planned.
    bool Advance(float seconds);
    void PlanNextLeg(const std::vector<Vec3>& places);

private:
    static BSpline3 GenSpline(const BSpline3& prev, bool flight, const std::vector<Vec3>& places);

    BSpline3 _flightPath;
    BSpline3 _lookAtPath;
    float _flightT = 0;
};

}  // namespace Branwick::inline Client
