// The pulse of the frame around what the gamepad has highlighted. It goes on while the game is paused.
#pragma once

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/ui/Layout.h"

namespace Branwick::inline UI {

class GamepadSelector final : public Component {
public:
    /// Adds a hidden frame around the parent.
    static Layout Build(const Layout& parent);

private:
    static constexpr float MeanScale = 1.2f;
    static constexpr float PulseDepth = 0.2f;
    static constexpr float PulseRate = 8;

    void OnStart() override { _originalScale = Object().LocalScale(); }
    void OnEnable() override { _seconds = 0; }
    void OnUpdate() override {
        Object().SetLocalScale(_originalScale * (MeanScale + PulseDepth * std::sin(PulseRate * _seconds)));
        _seconds += Clock::RealDelta();
    }

    Vec3 _originalScale{1};
    float _seconds = 0;
};

}
