#pragma once

#include "platform/core/Event.h"
#include "platform/render/Camera.h"
#include "scene/camera/CameraFlight.h"
#include "scene/camera/HeadView.h"
#include "scene/level/ModelWatch.h"
#include "utility/grid/Vector2I.h"

#include <array>
#include <optional>

namespace Branwick {
class LineRenderer;
}

namespace Branwick::inline Client {

/// Steers the game's camera. It starts at the head, from where the whole level is seen, and eases towards a target
/// that zooms down from there and never leaves the head's view. Whoever else moves the camera moves the target with
/// it. It runs on real time, so it works while the game is paused.
class CameraVC final : public Component {
public:
    /// Makes an object the game's camera: the camera itself, this, its quality settings and the editor's outlines.
    static CameraVC& Furnish(SceneObject& object);

    /// The camera of every screen ray and screen position in a level. Throws when there is none.
    static Camera& Main();
    /// Tests the cell's south-west corner against the ground that a 16:9 screen shows from the head.
    static bool IsCellOutsideSafeArea(Vector2I cell, bool trimmed);
    static inline HeadView::Corners SafeAreaCorners;
    static inline HeadView::Corners SafeAreaCornersTrimmed;

    /// Raised when the camera has been steered, for whatever is pinned to a place in the world.
    static inline Event<> Moved;
    /// Whether the game's canvas is to be shown: a flight may be taken without it.
    static inline Event<bool> CanvasWanted;

    /// Fits the head to the level and the screen, and jumps there.
    void UpdateFrustrum();
    void SetSafeAreaRendererActive(bool active);

    /// Positive amounts zoom in, always on the ground in the middle of the screen.
    void Zoom(float zoomDelta, bool ignorePlatformReverse = false);
    void OnScroll(const Vec2& scrollDelta);
    void ZoomIn();
    void ZoomOut();
    void Move(const Vec3& delta);
    /// Keeps the target within its limits, and takes one frame's step towards it.
    void UpdatePosition();
    /// Jumps to the view that the level is played from.
    void SetToInitialPosition();
    float ScrollSpeed() const { return _targetPosition.y / _head.y; }

    /// Starts or ends a flight over the level's objects. Without any there is no flight.
    void CinematicsMode();
    bool IsFlying() const { return _flight.has_value(); }
    /// From now on the camera stays where it is and turns after the target, for as long as that exists.
    void EndgameMode(Handle<SceneObject> target) { _target = std::move(target); }

    const Vec3& Head() const { return _head; }
    /// How much higher the camera is heading than the head of a screen of the wide frame's shape. Zooms are stretched
    /// by it, so that a notch of the wheel or a pinch takes the same share of the height that is left, far or near, on
    /// any shape of screen: the upright phone's far head is left in large steps, and the ground is neared in small
    /// ones.
    float ZoomReach() const;
    float MinHeight = 10;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;
    /// Before the markers, which project through the camera.
    int UpdateOrder() const override { return -100; }

private:
    void WatchLevel();
    void SettingsChanged();
    void ReadKeys();
    void Fly();
    void KeepInsideHeadView();
    void FollowOtherMovers();
    void Place(const Vec3& position);
    std::optional<Vec3> GroundAtScreenCenter() const;

    Handle<Camera> _camera;
    Handle<LineRenderer> _safeAreaRenderer;
    Handle<LineRenderer> _outerAreaRenderer;
    ModelWatch _watch;
    Subscription _settingsChanged;
    bool _invertZoom = false;

    Vec3 _head{0, 1, 0};
    /// The head before the editor steps back from it.
    Vec3 _gameHead;
    /// The height of the head on a screen of the wide frame's shape.
    float _wideHeadHeight = 1;
    Vec3 _targetPosition;
    /// Where this last put the camera.
    Vec3 _placedAt;
    std::array<Plane, 6> _frustrumPlanes;
    Vec2 _screenSize;

    std::optional<CameraFlight> _flight;
    Handle<SceneObject> _target;
};

}  // namespace Branwick::inline Client
