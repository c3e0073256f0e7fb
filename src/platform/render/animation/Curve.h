#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Branwick {

/// How a value travels from one key to the next.
enum class KeyBlend { Linear, Smooth, EaseIn, EaseOut, Step };

/// Maps the elapsed share of the time between two keys to the share of the way.
float BlendShare(KeyBlend blend, float share);

/// A value over time, given by keys in rising order of time. It holds still before the first and after the last.
template <class T>
struct Keyframes {
    struct Key {
        float Time = 0;
        T Value{};
        /// Applies from this key to the next.
        KeyBlend Blend = KeyBlend::Linear;
    };

    Keyframes() = default;
    Keyframes(std::initializer_list<Key> keys) : Keys(keys) {}

    T At(float time) const {
        if (Keys.empty())
            return T{};
        const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
        if (next == Keys.begin())
            return next->Value;
        const Key& last = *(next - 1);
        if (next == Keys.end())
            return last.Value;
        return last.Value +
               (next->Value - last.Value) * BlendShare(last.Blend, (time - last.Time) / (next->Time - last.Time));
    }

    float EndTime() const { return Keys.empty() ? 0.0f : Keys.back().Time; }

    std::vector<Key> Keys;
};

/// For example `Curve{{0, 0}, {0.2f, 1}, {1, 0}}`.
using Curve = Keyframes<float>;

}  // namespace Branwick
