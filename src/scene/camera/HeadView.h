#pragma once

#include "platform/core/Math.h"

#include <array>

namespace Branwick::inline Client {

/// The view over a whole level from the camera's fixed angle, and the ground it shows. That ground is where the player
/// may build, so these figures must never change once levels have been made.
struct HeadView {
    static constexpr float FieldOfView = 30;
    static constexpr float WideFrame = 16.0f / 9;
    static constexpr float NarrowFrame = 4.0f / 3;

    /// Bottom left, bottom right, top right and top left, as seen on the screen.
    using Corners = std::array<Vec3, 4>;

    static Quat Rotation();
    /// The ground directions of the screen's right and up.
    static Vec3 Right();
    static Vec3 Up();

    /// For a terrain of that width, framed in `frameAspect` and shown on a screen of `screenAspect`.
    static HeadView Fit(float terrainWidth, float frameAspect, float screenAspect);
    /// A point on an edge is inside.
    static bool IsOutside(const Corners& corners, const Vec2& groundPoint);

    Vec3 Head;
    Corners SafeArea;
    /// Without the strips that the interface covers.
    Corners TrimmedSafeArea;
};

}  // namespace Branwick::inline Client
