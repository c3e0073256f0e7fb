// The slowly turning wind that bends all smoke. It comes into being when it is first asked for.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace Branwick::inline Client {

class SmokeWind final : public Component {
public:
    /// How far it carries a puff in its life.
    static Vec3 Direction();
    static void SetDirection(const Vec3& direction);

protected:
    void OnUpdate() override;

private:
    /// It turns from the first to the second as _t goes from 0 to 1, which _t does at _len per second.
    Vec3 _directionA{0};
    Vec3 _directionB{0};
    float _t = 1;
    float _len = 3;
};

}
