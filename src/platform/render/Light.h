#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/LiveSet.h"

#include <optional>

namespace Branwick {

/// The colours of a day. The defaults are the game's: a warm sun and cool shade that add up to white on level ground.
struct Daylight {
    Color SunColor = {0.96f, 0.83f, 0.55f};
    float Intensity = 1.15f;
    /// What reaches surfaces that face up, and down, when the sun does not.
    Color SkyColor = {0.61f, 0.675f, 0.79f};
    Color GroundColor = {0.6f, 0.6f, 0.66f};
    bool CastsShadows = true;
    /// Where shadows are needed. Without it they are fitted to what the camera sees.
    std::optional<Bounds> ShadowArea;
};

/// A sun that shines along its object's forward axis. The brightest live one lights the world; a scene without any has
/// the default daylight from `DefaultEuler`.
class Light : public Component, public Daylight, public LiveSet<Light> {
public:
    static constexpr Vec3 DefaultEuler{48, 22, 0};

protected:
    void OnEnable() override { JoinLiveSet(); }
    void OnDisable() override { LeaveLiveSet(); }
};

}  // namespace Branwick
