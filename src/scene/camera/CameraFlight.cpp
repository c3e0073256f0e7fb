/*
 * Chains curves end to end, one leg at a time, with both paths sharing the progress _flightT.
 */
#include "scene/camera/CameraFlight.h"

#include "platform/core/Random.h"

namespace Branwick::inline Client {
namespace {

// A leg takes 20 seconds.
constexpr float LegsPerSecond = 0.05f;
constexpr float LowestFlight = 10;
constexpr float HighestFlight = 25;

Vec3 InterestingPoint(const std::vector<Vec3>& places) {
    return places[Random::Range(0, static_cast<int>(places.size()))];
}

/// The eye keeps to the middle of three places, and so stays over the level.
Vec3 Waypoint(bool flight, const std::vector<Vec3>& places) {
    Vec3 point = InterestingPoint(places);
    if (!flight)
        return point + Axis::Up;
    point += InterestingPoint(places);
    point += InterestingPoint(places);
    return point / 3.0f + Axis::Up * Random::Range(LowestFlight, HighestFlight);
}

}  // namespace

// Both paths begin as a single point, so the first planned leg sets out from there at rest.
CameraFlight::CameraFlight(const Vec3& eye, const Vec3& lookAt, const std::vector<Vec3>& places)
    : _flightPath(eye, eye, eye, eye), _lookAtPath(lookAt, lookAt, lookAt, lookAt) {
    PlanNextLeg(places);
}

bool CameraFlight::Advance(float seconds) {
    _flightT += seconds * LegsPerSecond;
    if (_flightT < 1)
        return false;
    // The excess carries over: 1.03 becomes 0.03 of the next leg, which must be planned before Eye
    // or LookAt is read.
    _flightT -= 1;
    return true;
}

void CameraFlight::PlanNextLeg(const std::vector<Vec3>& places) {
    _flightPath = GenSpline(_flightPath, true, places);
    _lookAtPath = GenSpline(_lookAtPath, false, places);
}

BSpline3 CameraFlight::GenSpline(const BSpline3& prev, bool flight, const std::vector<Vec3>& places) {
    // Mirroring the last control point about the end keeps direction and speed across the join: 8
    // before an end at 10 gives 12.
    return {prev.End(), prev.End() * 2.0f - prev.ControlPointB(), Waypoint(flight, places), Waypoint(flight, places)};
}

}  // namespace Branwick::inline Client
