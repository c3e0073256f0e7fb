// The cross over something marked for demolition. It pulses and turns, also while the game is paused.
#pragma once

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/SceneObject.h"

namespace Branwick::inline Client {

class DestroyMarkerVC final : public Component {
public:
    explicit DestroyMarkerVC(SceneObject& cross) : _cross(cross) {}

protected:
    void OnUpdate() override {
        _cross->SetLocalEuler({0, _cross->LocalEuler().y + DegreesPerSecond * Clock::RealDelta(), 0});
        _cross->SetLocalScale(1 + PulseDepth * std::sin(PulseRate * Clock::RealTime()));
    }

private:
    static constexpr float DegreesPerSecond = 60;
    static constexpr float PulseDepth = 0.125f;
    static constexpr float PulseRate = 5;

    Handle<SceneObject> _cross;
};

}
