// Keeps the camera at a fraction of the selector's road, gliding towards a target.
#pragma once

#include "platform/render/Camera.h"
#include "utility/scene/CachedComponentsBehaviour.h"

namespace Branwick::inline Menu {

class LevelSelectorCamera final : public CachedComponentsBehaviour {
public:
    /// Moves the target by that many world units, and glides one step.
    void MoveCamera(float dy);
    /// Moves the target likewise and shows it at once; the glide still starts from where it was.
    void ForceMove(int levelsCount);
    void OnScroll(float delta) { MoveCamera(delta); }

    float TargetPosition = 0;
    /// The glide's smoothing time, in seconds.
    float MovingTime = 0.01f;

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void MoveTarget(float distance);
    void Glide();

    CacheComponent<Camera> _camera{*this};
    /// Where the fraction 0 is.
    Vec3 _offset;
    /// The lens the road is laid out for, in degrees.
    float _lens = 0;
    float _position = 0;
    float _velocity = 0;
};

}
