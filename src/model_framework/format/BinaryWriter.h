// Collects the primitives of the model format in memory: little-endian numbers and length-prefixed UTF-8 strings.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Branwick::inline Mirrorcast {

static_assert(std::endian::native == std::endian::little, "Numbers are copied to and from streams as they lie");

class BinaryWriter {
public:
    BinaryWriter() = default;
    BinaryWriter(BinaryWriter&& other) noexcept;
    BinaryWriter& operator=(BinaryWriter&&) = delete;
    ~BinaryWriter();

    /// For a whole tree. A level runs to megabytes and is written again and again, so this writer takes over the
    /// buffer that the last one left behind, and leaves its own in turn: a stream of about the same size is written
    /// into memory that is there already, and never moved as it grows.
    static BinaryWriter ReusingBuffer();

    template <class Number>
    requires std::is_arithmetic_v<Number>
    void Write(Number value) { Append(&value, sizeof value); }

    void WriteCount(std::size_t count) { Write(std::int32_t(count)); }
    void WriteString(std::string_view text);

    std::span<const std::uint8_t> Written() const { return {_buffer.Data.get(), _used}; }
    std::vector<std::uint8_t> Bytes() const { return {Written().begin(), Written().end()}; }

    // Undo snapshots cut a stream every BlockSize bytes: the same stretch of two streams lies in blocks of the same
    // number, so that unchanged blocks can be told apart and shared.
    static constexpr std::size_t BlockSize = 60 * 1024;

    struct Buffer {
        std::unique_ptr<std::uint8_t[]> Data;
        std::size_t Capacity = 0;
    };

private:
    // Copied in, never zero-filled first.
    void Append(const void* data, std::size_t size) {
        if (size > _buffer.Capacity - _used)
            Grow(size);
        std::memcpy(_buffer.Data.get() + _used, data, size);
        _used += size;
    }
    void Grow(std::size_t size);

    Buffer _buffer;
    std::size_t _used = 0;
    bool _leavesBuffer = false;
};

}  // namespace Branwick::inline Mirrorcast
