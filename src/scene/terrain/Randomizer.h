#pragma once

#include "platform/core/Numbers.h"

namespace Branwick::inline Client {

/// The generator that cuts and blends the terrain's facets. A level stores its seed, so its look must never change.
struct Randomizer {
    int Seed = 0;

    /// From 0 up to, not including, `max`.
    int NextInt(int max) {
        Seed = WrappingAdd(WrappingMultiply(Seed, 214013), 2531011);
        return (Seed >> 16 & 0x7fff) % max;
    }
};

}  // namespace Branwick::inline Client
