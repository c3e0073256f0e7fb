// A wait that hands an eased progress from 0 to 1 to a function, once per frame:
//
//     co_await Tweener(0.3f, [&](float t) { Fade(t); }, Easing::QuadEaseOut, true);
#pragma once

#include <functional>
#include <type_traits>

#include "platform/core/Routine.h"
#include "utility/animation/Easing.h"

namespace Branwick::inline Keel {

class Tweener final : public Wait {
public:
    using TweenerUpdate = std::function<void(float)>;
    /// False ends the tween at once.
    using InterruptableTweenerUpdate = std::function<bool(float)>;
    /// The wait lasts while it returns true.
    using InfinityTweenerUpdate = std::function<bool()>;
    using EasingFunction = float (*)(float, float, float, float);

    /// An update that returns a bool is interruptable. The duration must be positive. A game-time tween runs at the
    /// square of the time scale, as the simulation does.
    template <class Update>
    Tweener(float duration, Update update, EasingFunction easing = nullptr, bool realtime = false) {
        Init(duration, easing, realtime);
        if constexpr (std::is_same_v<std::invoke_result_t<Update, float>, bool>)
            _interruptableTweenerUpdate = std::move(update);
        else
            _updateFunction = std::move(update);
    }
    explicit Tweener(InfinityTweenerUpdate update, bool realtime = false)
        : _infinityTweenerUpdate(std::move(update)), _realtime(realtime) {}

    bool KeepWaiting() override;

private:
    void Init(float duration, EasingFunction easing, bool realtime);

    float _duration = 0;
    TweenerUpdate _updateFunction;
    InterruptableTweenerUpdate _interruptableTweenerUpdate;
    InfinityTweenerUpdate _infinityTweenerUpdate;
    EasingFunction _easing = Easing::Linear;
    bool _realtime = false;
    float _time = 0;
};

}
