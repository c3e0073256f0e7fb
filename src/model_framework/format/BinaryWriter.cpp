#include "model_framework/format/BinaryWriter.h"

#include <algorithm>
#include <utility>

namespace Branwick::inline Mirrorcast {
namespace {

constexpr std::size_t SmallestBuffer = 4096;

// One for each thread that writes trees; it keeps the largest it has seen.
thread_local BinaryWriter::Buffer spare;

}  // namespace

BinaryWriter::BinaryWriter(BinaryWriter&& other) noexcept
    : _buffer(std::exchange(other._buffer, {})),
      _used(std::exchange(other._used, 0)),
      _leavesBuffer(std::exchange(other._leavesBuffer, false)) {}

BinaryWriter::~BinaryWriter() {
    if (_leavesBuffer && _buffer.Capacity > spare.Capacity)
        spare = std::move(_buffer);
}

BinaryWriter BinaryWriter::ReusingBuffer() {
    BinaryWriter writer;
    writer._buffer = std::exchange(spare, {});
    writer._leavesBuffer = true;
    return writer;
}

void BinaryWriter::WriteString(std::string_view text) {
    std::size_t length = text.size();
    for (; length >= 0x80; length >>= 7)
        Write(std::uint8_t(length | 0x80));
    Write(std::uint8_t(length));
    if (!text.empty())
        Append(text.data(), text.size());
}

void BinaryWriter::Grow(std::size_t size) {
    const std::size_t capacity = std::max({SmallestBuffer, 2 * _buffer.Capacity, _used + size});
    auto data = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    if (_used > 0)
        std::memcpy(data.get(), _buffer.Data.get(), _used);
    _buffer = {std::move(data), capacity};
}

}  // namespace Branwick::inline Mirrorcast
