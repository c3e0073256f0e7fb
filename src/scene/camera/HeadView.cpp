#include "scene/camera/HeadView.h"

#include "platform/ui/Canvas.h"

#include <algorithm>

namespace Branwick::inline Client {
namespace {

constexpr float Yaw = -45;
constexpr float Pitch = 60;
constexpr float WidthPerFramedHalf = 2.7777777f;
constexpr Vec2 TrimmedShare{0.95f, 0.925f};

Vec3 GroundHit(const Vec3& from, const Vec3& direction) {
    return from - direction * (from.y / direction.y);
}

float TanOfHalf(float degrees) {
    return std::tan(glm::radians(degrees) / 2);
}

/// The share of the ground in view that lies above the middle of the screen.
float FarShare(const Vec3& forward) {
    const auto hit = [&](float tilt) { return GroundHit(-forward, AroundAxis(HeadView::Right(), tilt) * forward); };
    const Vec3 far = hit(-HeadView::FieldOfView / 2);
    return glm::distance(far, hit(0)) / glm::distance(far, hit(HeadView::FieldOfView / 2));
}

HeadView::Corners GroundSeen(const Vec3& eye, float aspect, const Vec2& share) {
    const Vec2 half = Vec2(aspect, 1) * TanOfHalf(HeadView::FieldOfView);
    const auto at = [&](float x, float y) {
        return GroundHit(eye, HeadView::Rotation() * Vec3((Vec2(x, y) * 2.0f - 1.0f) * half, 1));
    };
    return {at(0, 0), at(share.x, 0), at(share.x, share.y), at(0, share.y)};
}

/// The share of a screen's width that the side columns take. The interface is laid out for a screen of at least the
/// reference shape: on a narrower one it shrinks with the width, and so do the columns.
float ColumnsShare(float screenAspect) {
    const float laidOutAspect = Canvas::ReferenceSize.x / Canvas::ReferenceSize.y;
    return 2 * HeadView::SideColumns / std::max(screenAspect, laidOutAspect);
}

/// How much wider than the wide frame a screen of that shape must show, for the side columns to leave as much of the
/// frame free as on a screen of the wide frame's shape.
float ColumnsAllowance(float screenAspect) {
    if (screenAspect >= HeadView::WideFrame)
        return 1;
    return (1 - ColumnsShare(HeadView::WideFrame)) / (1 - ColumnsShare(screenAspect));
}

}  // namespace

Quat HeadView::Rotation() {
    return AroundAxis(Axis::Up, Yaw) * AroundAxis(Axis::Right, Pitch);
}

Vec3 HeadView::Right() {
    return AroundAxis(Axis::Up, Yaw) * Axis::Right;
}

Vec3 HeadView::Up() {
    return AroundAxis(Axis::Up, Yaw) * Axis::Forward;
}

HeadView HeadView::Fit(float terrainWidth, float frameAspect, float screenAspect) {
    const Vec3 forward = Rotation() * Axis::Forward;
    const float half = terrainWidth / WidthPerFramedHalf;
    const float height = std::sqrt(half * 2 * half);
    const float width = height * WideFrame;
    const Vec3 center =
        Vec3(0, 0, half) + Right() * width / 2.0f + glm::cross(Right(), forward) * height * FarShare(forward);

    const auto backedOff = [&](float size, float degrees) {
        return center - forward * (size / 2) / TanOfHalf(degrees);
    };
    const Vec3 framing = backedOff(width, frameAspect * FieldOfView);
    return {.Head = screenAspect > frameAspect
                        ? backedOff(height, FieldOfView)
                        : backedOff(width * ColumnsAllowance(screenAspect), FieldOfView * screenAspect),
            .SafeArea = GroundSeen(framing, frameAspect, Vec2(1)),
            .TrimmedSafeArea = GroundSeen(framing, frameAspect, TrimmedShare)};
}

Vec3 HeadView::SameWidth(const Vec3& position, float screenAspect, float highest) {
    if (screenAspect >= WideFrame || screenAspect <= 0 || position.y <= 0)
        return position;
    const Vec3 forward = Rotation() * Axis::Forward;
    const Vec3 middle = GroundHit(position, forward);
    const float height = std::min(position.y * WideFrame / screenAspect, std::max(highest, position.y));
    return middle - forward * (height / -forward.y);
}

bool HeadView::IsOutside(const Corners& corners, const Vec2& groundPoint) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3& from = corners[i];
        const Vec3& to = corners[(i + 1) % corners.size()];
        if ((groundPoint.x - from.x) * (to.z - from.z) - (groundPoint.y - from.z) * (to.x - from.x) > 0)
            return true;
    }
    return false;
}

}  // namespace Branwick::inline Client
