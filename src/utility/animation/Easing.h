// Progress curves. Each takes the elapsed time, the start value, the change and the duration.
#pragma once

namespace Branwick::inline Keel::Easing {

/// A family of curves is given by how it eases in from 0 to 1; its other forms mirror and join that shape.
using Shape = float (*)(float);

namespace Shapes {
// In calls these only with x between 0 and 1 and supplies both end values itself. That hides
// Expo(0), which is 2 to the power -10 and not 0, and keeps Circ from taking the root of a
// negative number.
float Expo(float x);
float Circ(float x);
float Quad(float x);
float Sine(float x);
float Cubic(float x);
float Quart(float x);
float Quint(float x);
float Elastic(float x);
float SlowElastic(float x);
float Bounce(float x);
float Back(float x);
float FarBack(float x);
}

// Unlike the curves below, this one does not hold its ends: t = 2d gives b + 2c. The duration must
// not be zero.
inline float Linear(float t, float b, float c, float d) {
    return b + c * t / d;
}

template <Shape Curve>
float In(float t, float b, float c, float d) {
    // Times outside the duration are held at the exact end values. Testing them first also means
    // that a zero duration never reaches the division.
    return t <= 0 ? b : t >= d ? b + c : b + c * Curve(t / d);
}

template <Shape Curve>
float Out(float t, float b, float c, float d) {
    // Plays In backwards from the end value, with the time left as its time. For Quad at a quarter
    // of the duration, 0.75 squared is 0.5625, so the result is b + 0.4375c.
    return In<Curve>(d - t, b + c, -c, d);
}

template <Shape Curve>
float InOut(float t, float b, float c, float d) {
    // Each half runs at double speed over half the change. At t = d / 2 the second branch starts
    // at exactly b + c / 2, where the first one leads. Quad at a quarter of the duration gives b +
    // 0.125c.
    return t < d / 2 ? In<Curve>(2 * t, b, c / 2, d) : Out<Curve>(2 * t - d, b + c / 2, c / 2, d);
}

template <Shape Curve>
float OutIn(float t, float b, float c, float d) {
    // The halves swapped: the curve levels out around the middle and is steep at both ends. Quad
    // at a quarter of the duration gives b + 0.375c.
    return t < d / 2 ? Out<Curve>(2 * t, b, c / 2, d) : In<Curve>(2 * t - d, b + c / 2, c / 2, d);
}

// These constants are plain function pointers, so they fit Tweener's EasingFunction.
inline constexpr auto ExpoEaseOut = Out<Shapes::Expo>;
inline constexpr auto ExpoEaseIn = In<Shapes::Expo>;
inline constexpr auto ExpoEaseInOut = InOut<Shapes::Expo>;
inline constexpr auto ExpoEaseOutIn = OutIn<Shapes::Expo>;

inline constexpr auto CircEaseOut = Out<Shapes::Circ>;
inline constexpr auto CircEaseIn = In<Shapes::Circ>;
inline constexpr auto CircEaseInOut = InOut<Shapes::Circ>;
inline constexpr auto CircEaseOutIn = OutIn<Shapes::Circ>;

inline constexpr auto QuadEaseOut = Out<Shapes::Quad>;
inline constexpr auto QuadEaseIn = In<Shapes::Quad>;
inline constexpr auto QuadEaseInOut = InOut<Shapes::Quad>;
inline constexpr auto QuadEaseOutIn = OutIn<Shapes::Quad>;

inline constexpr auto SineEaseOut = Out<Shapes::Sine>;
inline constexpr auto SineEaseIn = In<Shapes::Sine>;
inline constexpr auto SineEaseInOut = InOut<Shapes::Sine>;
inline constexpr auto SineEaseOutIn = OutIn<Shapes::Sine>;

inline constexpr auto CubicEaseOut = Out<Shapes::Cubic>;
inline constexpr auto CubicEaseIn = In<Shapes::Cubic>;
inline constexpr auto CubicEaseInOut = InOut<Shapes::Cubic>;
inline constexpr auto CubicEaseOutIn = OutIn<Shapes::Cubic>;

inline constexpr auto QuartEaseOut = Out<Shapes::Quart>;
inline constexpr auto QuartEaseIn = In<Shapes::Quart>;
inline constexpr auto QuartEaseInOut = InOut<Shapes::Quart>;
inline constexpr auto QuartEaseOutIn = OutIn<Shapes::Quart>;

inline constexpr auto QuintEaseOut = Out<Shapes::Quint>;
inline constexpr auto QuintEaseIn = In<Shapes::Quint>;
inline constexpr auto QuintEaseInOut = InOut<Shapes::Quint>;
inline constexpr auto QuintEaseOutIn = OutIn<Shapes::Quint>;

inline constexpr auto ElasticEaseOut = Out<Shapes::Elastic>;
inline constexpr auto ElasticEaseIn = In<Shapes::Elastic>;
// InOut squeezes the shape into half the time, so the longer period of 0.45 spans 0.225 of the
// duration; 0.3 would leave only 0.15.
inline constexpr auto ElasticEaseInOut = InOut<Shapes::SlowElastic>;
inline constexpr auto ElasticEaseOutIn = OutIn<Shapes::Elastic>;

inline constexpr auto BounceEaseOut = Out<Shapes::Bounce>;
inline constexpr auto BounceEaseIn = In<Shapes::Bounce>;
inline constexpr auto BounceEaseInOut = InOut<Shapes::Bounce>;
inline constexpr auto BounceEaseOutIn = OutIn<Shapes::Bounce>;

inline constexpr auto BackEaseOut = Out<Shapes::Back>;
inline constexpr auto BackEaseIn = In<Shapes::Back>;
// InOut halves the change and with it the dip below the start. FarBack dips by about 0.2, which
// leaves about 0.1, the same as Back in BackEaseIn.
inline constexpr auto BackEaseInOut = InOut<Shapes::FarBack>;
inline constexpr auto BackEaseOutIn = OutIn<Shapes::Back>;

}
