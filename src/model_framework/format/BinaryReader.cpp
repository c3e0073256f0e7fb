/*
 * Reads cut their bytes off the front of _rest through Take, which checks the length, while
 * separate limits on depth, memory and item counts keep a short stream from asking for much.
 */
#include "model_framework/format/BinaryReader.h"

#include <algorithm>

namespace Branwick::inline Mirrorcast {

namespace {

// A level nests five records deep.
constexpr int MaxDepth = 64;
constexpr int MaxLengthBytes = 5;

// What a stream may make, in bytes of memory: a few times its own size, and enough for any small stream.
constexpr std::size_t AllowancePerByte = 4;
constexpr std::size_t LeastAllowance = 1 << 20;

}  // namespace

BinaryReader::BinaryReader(std::span<const std::uint8_t> bytes)
    : _rest(bytes), _allowance(bytes.size() * AllowancePerByte + LeastAllowance) {}

BinaryReader::Nesting::Nesting(BinaryReader& reader) : _reader(reader) {
    // Throws before the increment: a constructor that throws gets no destructor call, so the depth
    // stays balanced.
    if (reader._depth >= MaxDepth)
        throw ModelReadError("The stream nests too deeply.");
    ++reader._depth;
}

std::string_view BinaryReader::ReadString() {
    std::uint64_t length = 0;
    for (int group = 0; group < MaxLengthBytes; ++group) {
        const auto byte = Read<std::uint8_t>();
        // Seven bits per byte, lowest first: AC 02 gives 44 + (2 << 7) = 300. Five groups make 35
        // bits, hence the 64-bit length.
        length |= std::uint64_t(byte & 0x7F) << (7 * group);
        if (byte < 0x80) {
            const auto text = Take(length);
            return {reinterpret_cast<const char*>(text.data()), text.size()};
        }
    }
    throw ModelReadError("The length of a string is malformed.");
}

void BinaryReader::Allot(std::size_t size) {
    // Compared before subtracting, since the unsigned allowance would wrap round. A stream of 1
    // MiB may make 5 MiB.
    if (size > _allowance)
        throw ModelReadError("The stream describes far more than it holds.");
    _allowance -= size;
}

int BinaryReader::ReadCount() {
    const int count = Read<std::int32_t>();
    if (count < 0)
        throw ModelReadError("The stream holds a negative count.");
    return RequireRoomFor(count);
}

int BinaryReader::ReadCountOrNone() {
    return RequireRoomFor(std::max(Read<std::int32_t>(), 0));
}

int BinaryReader::RequireRoomFor(int count) const {
    // The count must not be negative here, as the cast would turn it into a huge size.
    if (std::size_t(count) > _rest.size())
        throw EndOfDataError();
    return count;
}

}  // namespace Branwick::inline Mirrorcast
