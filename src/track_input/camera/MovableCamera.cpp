#include "track_input/camera/MovableCamera.h"

#include "platform/core/Clock.h"
#include "platform/core/Screen.h"
#include "platform/render/casts/Collider.h"
#include "scene/camera/CameraVC.h"
#include "scene/terrain/TerrainObject.h"

namespace Branwick::inline Client {
namespace {

constexpr float SettlingSeconds = 1;
constexpr float HeightPerZoom = 0.1f;
/// How far the camera advances, along each ground axis, for each unit that it sinks.
constexpr float AdvancePerHeight = 0.4f;
/// Turns the ground so that x runs to the screen's right and z up the screen.
constexpr float ScreenYaw = 45;

Vec3 Turned(const Vec3& vector, float yaw) {
    return FromEuler({0, yaw, 0}) * vector;
}

/// The terrain, or beyond its edge the plane it stands on: a tall screen, and the editor's view from further back,
/// see past the terrain from their heads, and they must still be bounded and let the ground out there be dragged.
std::optional<Vec3> GroundAlong(const Ray& ray) {
    if (const std::optional<RayHit> hit = CastRay(ray, Unlimited, TerrainObject::LayerMask))
        return hit->Point;
    const std::optional<float> distance = Plane().Intersect(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

/// The way from the ground under a point of the screen's edge to the nearest point of that edge's bound.
Vec3 Margin(Vec2 viewportPoint, const Vec3& from, const Vec3& to) {
    const std::optional<Vec3> ground = MovableCamera::GroundAt(viewportPoint * Screen::Size());
    if (!ground)
        return {};
    const Vec3 along = to - from;
    const Vec3 nearest = Lerp(from, to, glm::dot(*ground - from, along) / glm::dot(along, along));
    return Turned(nearest - *ground, ScreenYaw);
}

/// The bounds may have crossed; the lower one then holds.
float Limited(float value, float lower, float upper) {
    return value < lower ? lower : std::min(value, upper);
}

}

std::optional<Vec3> MovableCamera::GroundAt(Vec2 screenPoint) {
    return GroundAlong(CameraVC::Main().ScreenRay(screenPoint));
}

void MovableCamera::Zoom(float delta) {
    if (!HasBounds())
        return;
    const float descent = delta * HeightPerZoom * Object().Get<CameraVC>().ZoomReach();
    const float maxHeight = _bounds->SeenFrom.y;
    const Vec3 position = Object().Position() - Axis::Up * descent;
    _zoomProgress = (position.y - MinHeight) / (maxHeight - MinHeight);
    if (position.y < MinHeight || position.y > maxHeight)
        return;

    Object().SetPosition(position);
    Move(Vec3(descent, 0, -descent) * AdvancePerHeight, true);
    ZoomHandler.Raise(Object().Position());
}

void MovableCamera::Move(const Vec3& delta, bool fromZoom) {
    if (!HasBounds())
        return;
    const Vec3 up = Margin({0.5f, 1}, _bounds->UpLeft, _bounds->UpRight);
    const Vec3 down = Margin({0.5f, 0}, _bounds->DownLeft, _bounds->DownRight);
    const Vec3 left = Margin({0, 0.5f}, _bounds->DownLeft, _bounds->UpLeft);
    const Vec3 right = Margin({1, 0.5f}, _bounds->DownRight, _bounds->UpRight);

    const Vec3 wanted = Turned(delta, ScreenYaw);
    const Vec3 allowed(Limited(wanted.x, -right.x, -left.x), 0, Limited(wanted.z, -up.z, -down.z));
    const Vec3 step = Turned(allowed, -ScreenYaw);
    Object().SetPosition(Object().Position() - Vec3(step.x, 0, step.z));
    if (!fromZoom)
        MoveHandler.Raise(Object().Position());
}

void MovableCamera::MoveTo(Vec3 position, std::function<void()> callback) {
    StartRoutine(Carry(position, std::move(callback)));
}

void MovableCamera::OnStart() {
    StartRoutine(WaitForTheLevel());
}

Routine MovableCamera::WaitForTheLevel() {
    co_await RealSeconds(SettlingSeconds);
    _isInited = true;
}

Routine MovableCamera::Carry(Vec3 end, std::function<void()> callback) {
    const Vec3 start = Object().Position();
    for (float t = 0; t < 1; t += Clock::RealDelta()) {
        Object().SetPosition(Lerp(start, end, t));
        co_await NextFrame();
    }
    if (callback)
        callback();
}

bool MovableCamera::HasBounds() {
    const Vec3 head = Object().Get<CameraVC>().Head();
    if (!_isInited || (_bounds && _bounds->SeenFrom == head))
        return _isInited;

    const auto corner = [&](float x, float y) {
        Ray ray = CameraVC::Main().ViewportRay({x, y});
        ray.Origin += head - Object().Position();
        return GroundAlong(ray);
    };
    const auto downLeft = corner(0, 0), downRight = corner(1, 0), upLeft = corner(0, 1), upRight = corner(1, 1);
    _bounds.reset();
    if (downLeft && downRight && upLeft && upRight)
        _bounds = {*downLeft, *downRight, *upLeft, *upRight, head};
    return _bounds.has_value();
}

}
