// Feeds damaged level files to the reader and the simulation.
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "support/simulation/UntrustedLevel.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

using namespace Branwick;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t WordSize = sizeof(std::uint32_t);

// As integers and as floats: small numbers, the ends of the ranges, 90, 1e30, infinity and NaN.
constexpr std::array<std::uint32_t, 14> AwkwardWords{
    0, 1, 2, 3, 15, 16, 67, 0xFFFFFFFF, 0x7FFFFFFF, 0x80000000, 0x42B40000, 0x7149F2CA, 0x7F800000, 0x7FC00000};

bool IsText(std::uint8_t byte) {
    return std::isprint(byte) != 0;
}

// Nine tenths of a level are names, and a damaged name only gets the file refused. So this looks for the end of one,
// where a changed flag and then a value follow, and overwrites something there.
void DamageAValue(std::span<std::uint8_t> file, RandomSource& random) {
    const auto value = std::find_if_not(file.begin() + random.Range(0, int(file.size())), file.end(), IsText);
    const std::size_t at = std::size_t(value - file.begin() + (random.Range(0, 2) == 0 ? 1 : random.Range(0, 12)));
    if (at + WordSize > file.size())
        return;
    if (random.Range(0, 2) == 0)
        std::memcpy(&file[at], &AwkwardWords[random.Bits() % AwkwardWords.size()], WordSize);
    else
        LLVMFuzzerMutate(&file[at], WordSize, WordSize);
}

}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    RandomSource random(seed);
    if (size == 0 || random.Range(0, 5) == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    DamageAValue({data, size}, random);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Random::Seed(1);
    PlayUntrustedLevel({data, size});
    Runtime::Shutdown();
    return 0;
}
