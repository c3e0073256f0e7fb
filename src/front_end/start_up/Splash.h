// Covers the screen while the main menu is loaded beneath it, outlives its own scene, and then plays its animation.
#pragma once

#include <array>

#include "platform/core/SceneObject.h"
#include "platform/render/animation/Animator.h"

namespace Branwick::inline Menu {

class Splash final : public Component {
public:
    /// The real seconds before the load, before the splash scene is unloaded, and before the animation.
    Splash(Handle<Animator> animator, const std::array<float, 3>& timings) : _animator(animator), _timings(timings) {}

private:
    void OnEnable() override { Object().KeepAcrossScenes(); }
    void OnStart() override { StartRoutine(Run()); }
    Routine Run();

    Handle<Animator> _animator;
    std::array<float, 3> _timings;
};

}
