// Lets the camera drift slowly round where it started, always looking at the same point of the ground.
#pragma once

#include "platform/core/SceneObject.h"

namespace Branwick::inline Menu {

class MenuCamera final : public Component {
private:
    void OnStart() override;
    void OnUpdate() override;
    Vec3 RandomDirection() const;

    Vec3 _initialPosition, _target, _lookat, _direction;
    float _t = 0;
};

}
