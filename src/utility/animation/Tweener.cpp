/*
 * Each KeepWaiting call reports the progress reached so far and only then advances the time, so
 * the first call reports the start and the last one the full duration.
 */
#include "utility/animation/Tweener.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Clock.h"

namespace Branwick::inline Keel {

void Tweener::Init(float duration, EasingFunction easing, bool realtime) {
    // Written as a negation so that NaN is refused too.
    if (!(duration > 0))
        throw std::out_of_range("duration");
    _duration = duration;
    _easing = easing ? easing : Easing::Linear;
    _realtime = realtime;
}

bool Tweener::KeepWaiting() {
    if (_infinityTweenerUpdate)
        return _infinityTweenerUpdate();

    const float progress = _easing(_time, 0, 1, _duration);
    if (_updateFunction)
        _updateFunction(progress);
    else if (_interruptableTweenerUpdate && !_interruptableTweenerUpdate(progress))
        return false;
    // Exact comparison works because the clamp below returns _duration itself once the time
    // reaches it.
    if (_time == _duration)
        return false;

    const float step = _realtime ? Clock::RealDelta() : Clock::Delta() * Clock::TimeScale();
    _time = std::clamp(_time + step, 0.f, _duration);
    return true;
}

}
