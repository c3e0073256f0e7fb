/*
 * Computes the ease-in shapes that the templates in the header scale, mirror and join. Elastic and
 * Back each come in two strengths built on one shared helper.
 */
#include "utility/animation/Easing.h"

#include <cmath>

#include "platform/core/Math.h"

namespace Branwick::inline Keel::Easing::Shapes {
namespace {

constexpr float Overshoot = 1.70158f;

float Spring(float x, float period) {
    // The phase shift makes the sine -1 at x = 1, so the swing ends on 1 while Expo shrinks it
    // towards the start.
    return -Expo(x) * std::sin((x - 1 - period / 4) * 2 * Pi / period);
}

float PullBack(float x, float overshoot) {
    // Negative while x is below overshoot / (overshoot + 1), about 0.63 for Back.
    return x * x * ((overshoot + 1) * x - overshoot);
}

}

float Expo(float x) {
    return std::exp2(10 * (x - 1));
}

float Circ(float x) {
    return 1 - std::sqrt(1 - x * x);
}

float Quad(float x) {
    return x * x;
}

float Sine(float x) {
    return 1 - std::cos(x * Pi / 2);
}

float Cubic(float x) {
    return x * x * x;
}

float Quart(float x) {
    return x * x * x * x;
}

float Quint(float x) {
    return x * x * x * x * x;
}

float Elastic(float x) {
    return Spring(x, 0.3f);
}

float SlowElastic(float x) {
    return Spring(x, 0.45f);
}

// Four parabolas, each a quarter as high as the next.
float Bounce(float x) {
    // Time runs backwards, from 2.75 at x = 0 to 0 at x = 1, where the first arc peaks at 1.
    const float time = (1 - x) * 2.75f;
    const auto arc = [&](float middle, float height) { return height - (time - middle) * (time - middle); };
    if (time < 1)
        return arc(0, 1);
    if (time < 2)
        return arc(1.5f, 0.25f);
    return time < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

float Back(float x) {
    return PullBack(x, Overshoot);
}

float FarBack(float x) {
    return PullBack(x, Overshoot * 1.525f);
}

}
