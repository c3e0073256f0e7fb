/*
 * Drifts one shared wind between random level directions, each part within half a unit of zero.
 * The component that moves it is created by the first call to Direction, and until its updates
 * have drawn a target the wind stays as it was.
 */
#include "scene/trains/SmokeWind.h"

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace Branwick::inline Client {

namespace {

constexpr float SlowestTurn = 0.05f;
constexpr float FastestTurn = 0.2f;

Handle<SmokeWind> instance;
Vec3 current{0};
const ResetOnShutdown reset{[] { current = Vec3(0); }};

}

Vec3 SmokeWind::Direction() {
    if (!instance) {
        SceneObject& object = SceneObject::Create("SmokeWind");
        object.KeepAcrossScenes();
        instance = object.Add<SmokeWind>();
    }
    return current;
}

// Holds only until the next update of the component, which writes its own value.
void SmokeWind::SetDirection(const Vec3& direction) {
    current = direction;
}

void SmokeWind::OnUpdate() {
    if (_t > 1) {
        // The old target becomes the new start, so the wind never jumps.
        _directionA = std::exchange(_directionB, Vec3{Random::Value() - 0.5f, 0, Random::Value() - 0.5f});
        _t -= 1;
        _len = Random::Range(SlowestTurn, FastestTurn);
    }
    _t += Clock::RealDelta() * _len;
    current = Lerp(_directionA, _directionB, _t);
}

}
