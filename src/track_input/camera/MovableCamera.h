// Pans and zooms the game's camera for the fingers, keeping the screen's edges on the ground that is seen from the
// camera's head. CameraVC, which moves the same object, takes each move as its new target.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace Branwick::inline Client {

class MovableCamera final : public Component {
public:
    static constexpr float MinHeight = 10;

    /// Raised with the camera's position after a move that was not part of a zoom, and after a zoom.
    Event<Vec3> MoveHandler;
    Event<Vec3> ZoomHandler;

    /// The ground under a screen point: the terrain, or the plane it stands on. None above the horizon.
    static std::optional<Vec3> GroundAt(Vec2 screenPoint);

    /// Positive zooms in. A zoom that would pass a limit is refused. Like Move, it is ignored in a level's first
    /// second.
    void Zoom(float delta);
    /// Of the last request, even a refused one: 0 at the lowest height and 1 at the highest.
    float ZoomProgress() const { return _zoomProgress; }
    /// Moves the ground by delta, so the camera the other way.
    void Move(const Vec3& delta, bool fromZoom);
    /// Carries the camera there within a second of real time.
    void MoveTo(Vec3 position, std::function<void()> callback);

private:
    struct GroundBounds {
        Vec3 DownLeft;
        Vec3 DownRight;
        Vec3 UpLeft;
        Vec3 UpRight;
        Vec3 SeenFrom;
    };

    void OnStart() override;
    Routine WaitForTheLevel();
    Routine Carry(Vec3 end, std::function<void()> callback);
    /// Measures anew when the head has moved, as it does with the window's shape.
    bool HasBounds();

    bool _isInited = false;
    std::optional<GroundBounds> _bounds;
    float _zoomProgress = 0;
};

}
