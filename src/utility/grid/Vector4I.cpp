/*
 * Adds and subtracts by way of a south and a north Vector2I, so that overflow wraps here as it
 * does there.
 */
#include "utility/grid/Vector4I.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Branwick::inline Keel {

namespace {

Vector2I South(const Vector4I& v) {
    return {v.X, v.Y};
}

Vector2I North(const Vector4I& v) {
    return {v.Z, v.W};
}

Vector4I Join(Vector2I south, Vector2I north) {
    return {south.X, south.Y, north.X, north.Y};
}

}  // namespace

int Vector4I::operator[](int index) const {
    if (index < 0 || index > 3)
        throw std::out_of_range("Should be in [0..3]");
    // An index follows the order of the constructor: 0 is X and 3 is W.
    const int components[] = {X, Y, Z, W};
    return components[index];
}

std::string Vector4I::ToString() const {
    return fmt::format("{}, {}, {}, {}", X, Y, Z, W);
}

Vector4I operator+(const Vector4I& a, const Vector4I& b) {
    return Join(South(a) + South(b), North(a) + North(b));
}

Vector4I operator-(const Vector4I& a, const Vector4I& b) {
    return Join(South(a) - South(b), North(a) - North(b));
}

}  // namespace Branwick::inline Keel
