// Chance. Everything draws from one seedable source, so that a run can be repeated.
#pragma once

#include <cstdint>
#include <string>

namespace Branwick {

/// A small generator that gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Bits();
    /// From 0 up to, not including, 1.
    float Value();
    /// From min up to, not including, max; min when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// A version 4 UUID in its usual lower-case form.
    std::string Uuid();

private:
    std::uint64_t _state;
};

/// The shared source. It seeds itself from the system unless told otherwise.
namespace Random {

/// Seeds the rules' source as well.
void Seed(std::uint64_t seed);
float Value();
int Range(int min, int max);
float Range(float min, float max);
std::string Uuid();

/// The source of whatever decides how a game goes. Nothing else draws on it: smoke, sounds and music draw at moments
/// that depend on other threads and on how the frames fall, and must not shift what the rules get.
RandomSource& Rules();

}

}
