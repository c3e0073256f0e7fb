// Turns drags on the world, right and middle drags anywhere on it, and the W, A, S and D keys and the arrows, into
// moves and zooms of the touch camera.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/input/Pointer.h"

namespace Branwick::inline Client {

class MovableCamera;

class Scroller final : public Component {
public:
    explicit Scroller(MovableCamera& camera);

    /// A drag of the camera is under way, or the last press ended one.
    static inline bool IsDirty = false;
    /// Set while a finger draws track.
    static inline bool CantZoom = false;
    static inline bool CantMove = false;

    /// Where the last press that was no drag ended, on the screen and as a point in the camera's own plane.
    static Vec2 LastCursorPosition();
    static Vec3 LastCursorInWorld();
    static void SetCursorPosition(Vec2 position);
    /// The ground under a screen point, or the origin.
    static Vec3 GetWorldPosition(Vec2 screenPosition);

private:
    enum class CameraState { Idle, Move, Zoom };

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    /// After the rails controller has had its chance to claim the finger.
    int UpdateOrder() const override { return -30; }

    void FollowPointer();
    void BeginDrag();
    void Drag();
    void Pinch();
    void PanByOtherButtons();
    void ReadKeys();

    Handle<MovableCamera> _movableCamera;
    /// Where a press on the bare world began.
    std::optional<Vec2> _pressedAt;
    /// Fixed for the whole of a drag.
    CameraState _state = CameraState::Idle;
    /// The ground that was pressed, which stays under the finger for the whole drag.
    std::optional<Vec3> _oldTouch;
    /// The right or middle button that pans, from its press to its release, and the ground it grabbed.
    std::optional<MouseButton> _panButton;
    std::optional<Vec3> _panGrab;
};

}
