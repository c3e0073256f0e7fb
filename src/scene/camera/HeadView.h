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
    /// The interface's column at each side of the screen, as a share of the screen's height: the depot at its largest,
    /// and room for half a marker beside it. The columns keep that size down to the interface's reference shape; on
    /// a narrower screen they shrink with its width.
    static constexpr float SideColumns = 250.0f / 720;

    /// Bottom left, bottom right, top right and top left, as seen on the screen.
    using Corners = std::array<Vec3, 4>;

    static Quat Rotation();
    /// The ground directions of the screen's right and up.
    static Vec3 Right();
    static Vec3 Up();

    /// For a terrain of that width, framed in `frameAspect` and shown on a screen of `screenAspect`. A screen narrower
    /// than the wide frame stands back further, so that the side columns cover no more of the frame than they do on a
    /// screen of the wide frame's shape.
    static HeadView Fit(float terrainWidth, float frameAspect, float screenAspect);
    /// Where a screen of `screenAspect` stands to show as wide a stretch of ground, about the same middle, as a screen
    /// of the wide frame's shape shows from `position`. A screen at least that wide stays where it is; none stands
    /// higher than `highest`.
    static Vec3 SameWidth(const Vec3& position, float screenAspect, float highest);
    /// A point on an edge is inside.
    static bool IsOutside(const Corners& corners, const Vec2& groundPoint);

    Vec3 Head;
    Corners SafeArea;
    /// Without the strips that the interface covers.
    Corners TrimmedSafeArea;
};

}  // namespace Branwick::inline Client
