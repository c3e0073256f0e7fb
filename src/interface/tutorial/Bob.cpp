/*
 * Advances a sine by real time and counts its passes through zero, so that it can come to rest
 * where the value is already about 0.
 */
#include "interface/tutorial/Bob.h"

#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Math.h"

namespace Branwick::inline UI {
namespace {

/// Each passes the middle once, where a bob may stop without a jump.
constexpr int HalfTurnsBeforeRest = 4;
constexpr float Turn = 2 * Pi;

}

void Bob::Restart() {
    _phase = 0;
    _halfTurns = 0;
    _rests = false;
}

float Bob::Advance() {
    const bool stands = Clock::TimeScale() == 0;
    // Running time ends a rest but does not clear the count, so after a long run a pause stops the
    // bob at its next pass.
    if (!stands)
        _rests = false;
    if (_rests)
        return 0;

    const float next = _phase + Clock::RealDelta() * _radiansPerSecond;
    // Counts multiples of Pi crossed in this frame, before the phase is wrapped: from 3.0 to 3.2
    // gives 1 - 0 = 1, and from 6.2 to 6.4 gives 2 - 1 = 1.
    const int passed = static_cast<int>(std::floor(next / Pi)) - static_cast<int>(std::floor(_phase / Pi));
    _halfTurns += passed;
    if (stands && passed > 0 && _halfTurns >= HalfTurnsBeforeRest) {
        _rests = true;
        _phase = 0;
        return 0;
    }
    _phase = std::fmod(next, Turn);
    return std::sin(_phase);
}

}
