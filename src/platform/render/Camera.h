#pragma once

#include "platform/core/SceneObject.h"
#include "platform/render/LiveSet.h"

#include <array>
#include <optional>

namespace Branwick {

/// Looks along its object's forward axis. Screen points are pixels from the bottom left; viewport points run 0 to 1.
class Camera : public Component, public LiveSet<Camera> {
public:
    /// The live camera that draws the screen: of those with the highest priority, the one enabled last.
    static Camera* Main();

    /// Width over height: the screen's, unless one is set.
    float Aspect() const;
    void SetAspect(std::optional<float> aspect) { _aspect = aspect; }

    /// Both start on the near plane.
    Ray ScreenRay(const Vec2& screenPoint) const;
    Ray ViewportRay(const Vec2& viewportPoint) const;
    /// z is the distance in front of the camera; negative behind it.
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 WorldToViewport(const Vec3& point) const;
    /// Left, right, bottom, top, near, far; the normals point inwards.
    std::array<Plane, 6> FrustumPlanes() const { return FrustumPlanes(Aspect()); }
    std::array<Plane, 6> FrustumPlanes(float aspect) const;
    Mat4 Projection(float aspect) const;

    /// Vertical, in degrees.
    float FieldOfView = 60;
    /// When set, the view has no perspective and is this many units high.
    std::optional<float> OrthographicHeight;
    float Near = 0.3f;
    float Far = 1000;
    /// Its alpha shows in captured pictures.
    Color Background = Color::Hex(0xbfe0f0);
    LayerMask Layers = AllLayers;
    int Priority = 0;
    bool AntiAliasing = false;
    bool AmbientObscurance = false;

protected:
    void OnEnable() override;
    void OnDisable() override { LeaveLiveSet(); }

private:
    /// Half the view's width and height at a distance.
    Vec2 HalfSizeAt(float distance, float aspect) const;

    std::optional<float> _aspect;
    std::uint64_t _enabledAs = 0;
};

}  // namespace Branwick
