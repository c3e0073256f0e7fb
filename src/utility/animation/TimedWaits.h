// Waits on a condition that give up after some seconds of real time.
#pragma once

#include <functional>

#include "platform/core/Clock.h"
#include "platform/core/Routine.h"

namespace Branwick::inline Keel {

template <bool WaitsWhile>
class WaitWithTimeout final : public Wait {
public:
    WaitWithTimeout(std::function<bool()> predicate, float timeout)
        : _predicate(std::move(predicate)), _deadline(Clock::RealTime() + timeout) {}

    bool KeepWaiting() override { return Clock::RealTime() < _deadline && _predicate() == WaitsWhile; }

private:
    std::function<bool()> _predicate;
    float _deadline;
};

using WaitUntilWithTimeout = WaitWithTimeout<false>;
using WaitWhileWithTimeout = WaitWithTimeout<true>;

}
