// For what happens outside the frame, on the network or another thread, and so takes time on the wall clock.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/Runtime.h"

namespace Branwick {

/// Steps frames in which no game time passes until the condition holds; false when it has not after some twenty
/// seconds.
[[nodiscard]] inline bool StepWhileWaitingFor(const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 20'000 && !condition(); ++attempt) {
        Runtime::StepFrame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

}
