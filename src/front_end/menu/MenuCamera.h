// Lets the camera drift slowly round where it started, always looking at the same point of the ground. The drift is
// about a pixel a second, so the camera is moved on only once the picture would shift by part of one: a frame in
// between would look the same, and the whole island would be drawn again for it.
#pragma once

#include "platform/core/SceneObject.h"

namespace Branwick::inline Menu {

class MenuCamera final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;
    Vec3 RandomDirection() const;

    /// How far the picture would have moved since the camera was last moved, in pixels near the point looked at.
    float ShiftSinceShown() const;

    Vec3 _initialPosition, _target, _lookat, _direction;
    /// Where the drift has taken the camera, which is shown once it has moved far enough from where it stands.
    Vec3 _position;
    float _t = 0;
};

}
