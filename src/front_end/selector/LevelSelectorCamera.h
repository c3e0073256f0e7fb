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
    /// From the camera to the plane of the panels, in world units.
    float RoadDistance = 0;

private:
    void OnWake() override;
    void OnLateUpdate() override;
    void MoveTarget(float distance);
    void Glide();
    void PlaceAt(float fraction);
    /// The tangent of half the lens that the screen of the moment needs.
    float HalfHeight() const;
    float Lift() const;

    CacheComponent<Camera> _camera{*this};
    /// Where the fraction 0 is.
    Vec3 _offset;
    /// The lens the road is laid out for, in degrees.
    float _lens = 0;
    /// How far a lens widened for a narrow screen has raised the camera, so that the bottom of the view stays where the
    /// lens of the layout has it, with the first level near the screen's bottom edge.
    float _lift = 0;
    float _position = 0;
    float _velocity = 0;
};

}
