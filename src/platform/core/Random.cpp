/*
 * Keeps two independent generators, one for general use and one for the rules, each seeded from
 * the system on first use. Seed replaces both in place, so a reference from Rules stays valid.
 */
#include "platform/core/Random.h"

#include <fmt/format.h>

#include <random>

namespace Branwick {
namespace {

RandomSource FromSystem() {
    std::random_device device;
    // The first draw must be widened before the shift, or its bits would be lost.
    return RandomSource(std::uint64_t{device()} << 32 | device());
}

RandomSource& SharedSource() {
    static RandomSource source = FromSystem();
    return source;
}

RandomSource& RulesSource() {
    static RandomSource source = FromSystem();
    return source;
}

}

// SplitMix64.
std::uint64_t RandomSource::Bits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    // A float holds 24 significant bits, so the top 24 convert exactly and the largest result
    // stays just below 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int RandomSource::Range(int min, int max) {
    // An empty range draws nothing, so it does not advance the sequence.
    if (max <= min)
        return min;
    // Taken in 64 bits, since the distance between two ints can overflow int. Range(3, 7) has a
    // span of 4 and gives 3 to 6.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

float RandomSource::Range(float min, float max) {
    return min + (max - min) * Value();
}

std::string RandomSource::Uuid() {
    const std::uint64_t high = Bits();
    const std::uint64_t low = Bits();
    // The fixed 4 is the version; 0x8000 above 14 random bits sets the variant, so that group
    // starts with 8, 9, a or b.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xffff, high & 0xfff,
                       0x8000 | low >> 50, low & 0xffffffffffff);
}

void Random::Seed(std::uint64_t seed) {
    SharedSource() = RandomSource(seed);
    // Another sequence than the shared one's.
    RulesSource() = RandomSource(~seed);
}

float Random::Value() {
    return SharedSource().Value();
}

int Random::Range(int min, int max) {
    return SharedSource().Range(min, max);
}

float Random::Range(float min, float max) {
    return SharedSource().Range(min, max);
}

std::string Random::Uuid() {
    return SharedSource().Uuid();
}

RandomSource& Random::Rules() {
    return RulesSource();
}

}
